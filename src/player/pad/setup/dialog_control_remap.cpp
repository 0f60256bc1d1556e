/*
 * Puts the remap question in view by zeroing its local x and y, and later moves it to a fixed spot
 * outside.
 */
#include "player/pad/setup/dialog_control_remap.h"

#include "state/dialogs/pop.h"

namespace zel {
namespace {

constexpr float popSeconds = 0.3f;
constexpr float leavesEarlyBy = 0.2f;
const Vec3 outOfView{9, -6, -0.78f};

}  // namespace

void DialogControlRemap::describe(Type<DialogControlRemap>& type) {
    type.field("buttonToMapText", &DialogControlRemap::buttonToMapText).required();
    type.field("keyPressedText", &DialogControlRemap::keyPressedText).required();
}

void DialogControlRemap::showDialog(std::string_view entryName) {
    stopTasks();  // The last scan's answer must not take this question away with it.
    buttonToMapText->text = fmt::format("Remapping \"{}\"", entryName);
    keyPressedText->text = "Press a new key...";
    object().setLocalPosition({0, 0, object().localPosition().z});
    popIn(object(), popSeconds);
}

void DialogControlRemap::hideDialog(float delay) {
    // A delay of 1 second starts the move after 0.8 seconds, so `delay` should be at least 0.2.
    after(delay - leavesEarlyBy, [this] { object().setLocalPosition(outOfView); });
}

}  // namespace zel
