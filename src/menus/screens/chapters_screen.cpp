/*
 * Plays the chapters scene's entrance and exit and lets the player choose a chapter. The choice
 * lives in GameDataScript::selectedChapterString: onStart derives it from the last selected
 * mission, each unlocked panel colours itself by comparing its own index with it, and a click
 * overwrites it. The panels share one scroll target, which the panel of chapter 0 follows while
 * hardware keys are enabled.
 */
#include "menus/screens/chapters_screen.h"

#include "menus/chapters.h"
#include "player/pad/key_controls.h"

namespace zel {
namespace {

// Read by chapter index, so a chapter added to chapterKeys needs a value here too.
constexpr std::array scrollValues{0.0f, 0.14f, 0.5f, 0.86f, 1.0f};
constexpr float scrollRate = 8;
constexpr Color notSelected{0.1764f, 0.4941f, 0.43921f};
constexpr float exitSeconds = 1;

std::string_view lastSelectedChapter() {
    const std::string last = GameDataScript::getLastSelectedMission();
    // The stored text starts with its chapter's key. The first key that fits wins, and a text that
    // fits none gives the first chapter.
    const auto known = std::ranges::find_if(chapterKeys, [&](std::string_view key) { return last.starts_with(key); });
    return known == chapterKeys.end() ? chapterKeys.front() : *known;
}

}  // namespace

void ChaptersSceneEffects::describe(Type<ChaptersSceneEffects>& type) {
    type.field("chaptersPanel", &ChaptersSceneEffects::chaptersPanel).required();
    type.field("scrollListPanel", &ChaptersSceneEffects::scrollListPanel).required();
    type.field("nextButton", &ChaptersSceneEffects::nextButton).required();
    type.field("backButton", &ChaptersSceneEffects::backButton).required();
    type.field("achivementsButton", &ChaptersSceneEffects::achivementsButton).required();
    type.field("leaderboardsButton", &ChaptersSceneEffects::leaderboardsButton).required();
}

void ChaptersSceneEffects::onStart() {
    // The panels start only once the list shows, and the backdrop needs the chapter now.
    GameDataScript::selectedChapterString = lastSelectedChapter();

    ZoomInMainPanel(chaptersPanel);
    scrollListPanel->setActive(false);
    after(0.5f, [this] {
        scrollListPanel->setActive(true);
        scrollListPanel->setLocalScale({1.4f, 1.4f, 1});
        tween::scaleTo(*scrollListPanel, {.x = 1, .y = 1}, menu::motion(moveSeconds));
    });
    popIn(0.5f, leaderboardsButton);
    popIn(0.8f, achivementsButton);
    popIn(1.2f, backButton);
    popIn(1.5f, nextButton);
}

void ChaptersSceneEffects::ActionPressEffect() {
    ZoomOutMainPanel(chaptersPanel);
    scrollListPanel->setActive(false);
    for (const Ref<Object>& button : {backButton, nextButton, leaderboardsButton, achivementsButton}) {
        popOut(0.1f, button);
    }
}

void ChaptersNextButton::Clicked() {
    if (name() != "NextButton") return;
    menu::hudObject("").get<ChaptersSceneEffects>()->ActionPressEffect();
    // The exit moves fit into this second: the buttons, the last to finish, start at 0.1 s and
    // take 0.5 s.
    after(exitSeconds, [] { menu::loadScene("MissionSelectScene"); });
}

void ChapterSelectButton::describe(Type<ChapterSelectButton>& type) {
    type.inherit<ButtonHandler>();
    type.field("bgRenderer", &ChapterSelectButton::bgRenderer).required();
    type.message("ScrollContainer", &ChapterSelectButton::ScrollContainer);
    type.shared("scrollValueLerp", scrollValueLerp);
}

void ChapterSelectButton::onStart() {
    // The last character of the object's name is the index, so "ChapterPanel3" gives 3. The clamp
    // turns any other ending into a valid index: 'x' is 72 above '0' and becomes the last chapter.
    // The name must not be empty.
    chapter = std::clamp<int>(name().back() - '0', 0, chapterKeys.size() - 1);
    scrollArea = object().getAbove<ScrollArea>();
    // With no chapter selected, the target keeps its earlier value; being static, it outlives the
    // scene.
    if (const std::optional<int> selected = selectedChapterIndex()) scrollValueLerp = scrollValues[*selected];
    scrollArea->setValue(scrollValueLerp);
}

void ChapterSelectButton::onFrame() {
    // An empty optional equals no index, so without a selection no panel turns green. A locked
    // panel keeps the colour it has.
    if (!isLocked) bgRenderer->color = selectedChapterIndex() == chapter ? menu::colors::green : notSelected;
    if (KeyControls::isHardwareKeysEnabled && chapter == 0) {
        // Scaled by the frame time: at 60 frames a second, each frame covers 8/60, about 0.13, of
        // the remaining way.
        scrollArea->setValue(lerp(scrollArea->value(), scrollValueLerp, scrollRate * time::delta()));
    }
}

void ChapterSelectButton::Clicked() {
    if (!isLocked) GameDataScript::selectedChapterString = chapterKeys[chapter];
}

void ChapterSelectButton::ScrollContainer() {
    if (menu::holdsKeyCursor(object())) scrollValueLerp = scrollValues[chapter];
}

}  // namespace zel
