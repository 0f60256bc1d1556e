/*
 * Runs the rows of the mission list. Other code fills a row and sets its lock and check mark; a
 * click on an unlocked row makes it the selected mission. Selecting pulls the list's bubble into
 * the row, writes the briefing into the HUD text and stores the keys in GameDataScript. The rows
 * share one scroll target: the row that holds the key cursor sets it, and the row numbered 1 moves
 * the ScrollArea towards it.
 */
#include "menus/mission_list/mission_panel.h"

#include "menus/mission_list/mission_list.h"
#include "menus/screens/mission_select_screen.h"
#include "player/pad/key_controls.h"
#include "state/game_data.h"

namespace zel {
namespace {

constexpr float bubbleScale = 3;
constexpr float unfoldDelay = 0.1f;
constexpr float scrollShare = 0.3f;

}  // namespace

void missionPanelButton::describe(Type<missionPanelButton>& type) {
    type.inherit<ButtonHandler>();
    type.field("lockImage", &missionPanelButton::lockImage).required();
    type.field("circleImage", &missionPanelButton::circleImage).required();
    type.field("checkImage", &missionPanelButton::checkImage).required();
    type.field("titleText", &missionPanelButton::titleText).required();
    type.state("isLocked", &missionPanelButton::isLocked);
    type.message("ScrollContainer", &missionPanelButton::ScrollContainer);
    type.shared("scrollValueLerp", scrollValueLerp);
}

void missionPanelButton::setMission(MissionKeys missionKeys, int missionNumber) {
    keys = std::move(missionKeys);
    number = missionNumber;
}

void missionPanelButton::setLock(bool slock) {
    isLocked = slock;
    lockImage->setActive(slock);
    titleText->tint = slock ? menu::colors::grey : menu::colors::white;
    menu::paint(object(), titleText->tint);
}

void missionPanelButton::setChecked(bool check, Color color) {
    checkImage->setActive(check);
    menu::paint(*checkImage, color);
}

void missionPanelButton::Clicked() {
    if (!isLocked) setSelected(false);
}

void missionPanelButton::setSelected(bool isInitial) {
    takeSelectionBubble();
    const Ref<Text> briefing = menu::hudObject("DesBackground/desText").get<Text>();
    if (isInitial) {
        briefing->text = descriptionString;
    } else {
        // The old briefing stays until the unfolding starts 0.1 s later, so the text changes
        // together with its scale.
        after(unfoldDelay, [this, briefing] {
            briefing->text = descriptionString;
            MisionSelectEffects::ScaleDescription(briefing->object());
        });
    }
    GameDataScript::selectedChapterString = keys.chapter;
    GameDataScript::selectedMissionString = keys.mission;
    GameDataScript::setLastSelectedMission(keys.chapter, keys.mission);
    ScrollContainer();
}

void missionPanelButton::takeSelectionBubble() {
    // Searched from the list, not from this row, because an earlier selection left the bubble
    // inside another row's circleImage.
    Object& bubble = *object().parent()->descendant("selectionBubble");
    bubble.setParent(circleImage);
    // Place and scale are relative to the parent, so they are set after the bubble has changed
    // parents.
    bubble.setLocalPosition(Vec3{0});
    bubble.setLocalScale(Vec3{bubbleScale});
    bubble.setActive(true);
}

void missionPanelButton::ScrollContainer() {
    if (menu::holdsKeyCursor(object())) scrollValueLerp = MissionSelectionsScript::scrollPosition(number);
}

void missionPanelButton::onLateFrame() {
    // From 20, the first 19 late frames return below and the 20th is the first that may scroll.
    if (scrollWait > 0) --scrollWait;
    if (scrollWait > 0 || number != 1 || !KeyControls::isHardwareKeysEnabled) return;
    ScrollArea& area = *object().getAbove<ScrollArea>();
    // Each frame covers 0.3 of the remaining way: from 0 towards 1 the list goes to 0.3, 0.51,
    // then 0.657.
    area.setValue(lerp(area.value(), scrollValueLerp, scrollShare));
}

}  // namespace zel
