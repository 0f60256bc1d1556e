/*
 * Holds small components that adapt a menu scene to the current choice and to its dialogs. Two
 * read the selection, one to show a chapter's child object and one to write the mission's caption;
 * another follows a dialog's place with its shade and opener, and the last collects buttons for
 * the key cursor.
 */
#include "menus/screens/dressing.h"

#include "menus/chapters.h"
#include "menus/hud.h"
#include "missions/mission_table.h"
#include "platform/ui.h"
#include "player/pad/key_controls.h"

namespace zel {

void ChapterSwitch::onLateFrame() {
    // No selection counts as chapter 0. Children are matched by position, so they must stand in
    // chapter order.
    const int selected = selectedChapterIndex().value_or(0);
    int chapter = 0;
    for (const Ref<Object>& child : object().children()) child->setActive(chapter++ == selected);
}

void MissionCaption::onStart() {
    for (const MissionInfo& mission : allMissions()) {
        if (mission.keys.chapter != GameDataScript::selectedChapterString) continue;
        if (mission.keys.mission != GameDataScript::selectedMissionString) continue;
        std::string caption = mission.panelString;
        // Turns "3\nConvoy" into "3 - Convoy". The panelString must contain a line break, since
        // replace throws when find returns npos.
        get<Text>()->text = caption.replace(caption.find('\n'), 1, " - ");
    }
}

void DialogShade::describe(Type<DialogShade>& type) {
    type.field("shade", &DialogShade::shade).required();
    type.field("opener", &DialogShade::opener);
}

void DialogShade::onLateFrame() {
    constexpr float reach = 3;
    // Depth is left out: a dialog at x 2, y 2 lies 2.83 from the middle and counts as shown, one
    // at x 3, y 0 does not.
    const bool isShown = length(Vec2(object().localPosition())) < reach;
    shade->setActive(isShown);
    // openerPlace also records whether the opener stands forward, so it is moved only when the
    // dialog comes or goes.
    if (!opener || isShown == openerPlace.has_value()) return;
    if (isShown) {
        bringOpenerForward();
    } else {
        opener->setLocalPosition(*std::exchange(openerPlace, std::nullopt));
    }
}

void DialogShade::bringOpenerForward() {
    const Ref<Camera> camera = ui::cameraOf(*opener);
    // openerPlace stays empty, so the next late frame tries again.
    if (!camera) return;
    openerPlace = opener->localPosition();
    // To the dialog's own depth, which is before its shade; the opener lies beside the dialog, not on it.
    const Vec3 forward = camera->object().forward();
    // The dot product is how far the opener lies behind the dialog along the view. With forward
    // along z, the opener at z 10 and the dialog at z 4, it moves back by 6 and keeps its x and y.
    opener->setPosition(opener->position() - forward * dot(opener->position() - position(), forward));
}

void CursorTargets::onCreate() {
    std::vector<Ref<Object>>& buttons = get<KeyControls>()->buttonList;
    for (const Ref<ButtonHandler>& handler : object().root().getAllBelow<ButtonHandler>()) {
        // Buttons already in the list keep their places, and none is added twice.
        const Ref<Object> button = handler->object();
        if (std::ranges::find(buttons, button) == buttons.end()) buttons.push_back(button);
    }
}

}  // namespace zel
