/*
 * Builds the mission list once, when the component starts: each mission of the selected chapter
 * becomes a panel with its colour, lock, best time and a place in the key cursor's list. Panels
 * begin transparent and below their rows, then slide up one after another. The mission that was
 * selected last decides the scroll position, which is applied at the moment the first panel is due
 * to move. Without a known chapter no panels are made.
 */
#include "menus/mission_list/mission_list.h"

#include "menus/chapters.h"
#include "menus/hud.h"
#include "menus/mission_list/mission_panel.h"
#include "platform/device.h"
#include "player/pad/key_controls.h"
#include "state/services/game_ads.h"

namespace zel {
namespace {

constexpr float xPos = 1.28f;
constexpr float firstRowY = -0.25f;
constexpr float yPanelSpacing = 0.7f;
constexpr float contentMargin = 0.32f;
constexpr float slideDistance = 5;
constexpr float firstSlideAt = 1;
constexpr float slideInterval = 0.1f;

float rowY(int number) {
    // Rows count from 1 and go down: row 1 lies at -0.25 and row 3 at -1.65.
    return firstRowY - yPanelSpacing * static_cast<float>(number - 1);
}

Color colorOf(int chapter, int number) {
    constexpr int basicTrainingLength = 6;
    constexpr Color yellow{1, 0.9215686f, 0.0156863f};
    constexpr std::array byChapter{Color{0, 1, 1}, menu::colors::green, Color{1, 0.647f, 0}, menu::colors::red,
                                   Color{0.76f, 0, 0.722f}};
    // Chapter 0 is yellow up to mission 6 and cyan after it, and the last mission of chapter 1 is
    // red where the others are green. The rest take one colour per chapter, from a table that ends
    // at index 4.
    if (chapter == 0 && number <= basicTrainingLength) return yellow;
    if (chapter == 1 && number == missionsPerChapter) return menu::colors::red;
    return byChapter[chapter];
}

bool isLocked(const MissionKeys& keys) {
    // A development build has everything open, and the default mission is open whatever lock is
    // stored for it.
    if (device::isDevelopmentBuild() || keys.mission == GameDataScript::defaultMissionString) return false;
    return GameDataScript::getLockedMission(keys.chapter, keys.mission);
}

KeyControls& keyCursor() {
    return *scene::find<KeyControls>("KeyCursor");
}

TweenOptions ownFade(float seconds) {
    TweenOptions options = menu::motion(seconds);
    options.includeChildren = false;
    return options;
}

}  // namespace

void MissionSelectionsScript::describe(Type<MissionSelectionsScript>& type) {
    type.field("missionPanelPrefab", &MissionSelectionsScript::missionPanelPrefab).required();
    type.field("scrollArea", &MissionSelectionsScript::scrollArea).required();
}

float MissionSelectionsScript::scrollPosition(int panelNum) {
    constexpr int middleRow = 3;
    constexpr float perRow = 0.068f;
    // Panels 1 to 3 give 0, the start of the list; panel 5 gives 2 * 0.068 = 0.136.
    return static_cast<float>(std::max(panelNum - middleRow, 0)) * perRow;
}

void MissionSelectionsScript::onStart() {
    GoogleAdmobAds::ShowInterstitialAd();
    const std::optional<int> chapter = selectedChapterIndex();
    const int count = chapter ? missionsPerChapter : 0;
    for (int number = 1; number <= count; ++number) {
        createMissionPanel(missionInfo(chapterKeys[*chapter], number), number, colorOf(*chapter, number));
    }
    // This comes to the depth of the last row plus the margin: with ten rows, 0.32 + 7.25 - 0.7 =
    // 6.87.
    scrollArea->setContentLength(contentMargin - rowY(count + 1) - yPanelSpacing);
    missionPanelButton::scrollValueLerp = 0;
    // `scrollYPos` is read when the timer fires. It is still 0 if no panel matched the last
    // selected mission.
    after(firstSlideAt, [this] { scrollArea->setValue(scrollYPos); });
}

void MissionSelectionsScript::createMissionPanel(const MissionInfo& mission, int number, Color panelColor) {
    const MissionKeys& keys = mission.keys;
    Object& panel = menu::attachCopy(*missionPanelPrefab, *scrollArea->content);
    panel.setName(fmt::format("panel-{}-{}", keys.chapter, keys.mission));
    panel.get<Flat>()->tint = panelColor;
    // Panel 1 sets off after 1 second and panel 5 after 1.4.
    MovePanelEffect(firstSlideAt + slideInterval * static_cast<float>(number - 1), panel, rowY(number));

    const bool locked = isLocked(keys);
    // A time of 0 stands for not completed, so a locked mission shows dashes and no check,
    // whatever is stored.
    const float bestTime = locked ? 0 : GameDataScript::getMissionClearTime(keys.chapter, keys.mission);
    missionPanelButton& button = *panel.get<missionPanelButton>();
    button.setMission(keys, number);
    button.setLock(locked);
    button.setChecked(bestTime > 0, menu::colors::green);
    button.setTitle(mission.panelString);
    button.setDescription(fmt::format("{}Time Completed: ( {} )", mission.descriptionString,
                                      bestTime > 0 ? timerText(bestTime) : "--:--.-"));

    // The stored value is compared with the chapter and mission keys joined together. A locked
    // mission is not preselected even if it matches.
    if (!locked && GameDataScript::getLastSelectedMission() == keys.chapter + keys.mission) {
        button.setSelected(true);
        scrollYPos = scrollPosition(number);
        setKeySelection(panel);
    }
    std::vector<Ref<Object>>& targets = keyCursor().buttonList;
    // Panels are made in order from 1, so the position `number - 1` exists, and the missions come
    // before targets that were already in the list.
    targets.insert(targets.begin() + number - 1, panel);
}

void MissionSelectionsScript::MovePanelEffect(float sec, Object& panelObj, float yPosition) {
    constexpr float seconds = 0.5f;
    panelObj.setLocalPosition({xPos, yPosition - slideDistance, 0});
    // A fade of zero seconds hides the panel at once, so that it is not seen waiting below its
    // row.
    tween::fadeTo(panelObj, 0, ownFade(0));
    after(sec, [panel = Ref<Object>(panelObj), yPosition] {
        tween::fadeTo(*panel, 1, ownFade(seconds));
        tween::moveTo(*panel, {.y = yPosition}, menu::motion(seconds));
    });
}

void MissionSelectionsScript::setKeySelection(Object& button) {
    if (KeyControls::isHardwareKeysEnabled) keyCursor().selectedButton = button;
}

}  // namespace zel
