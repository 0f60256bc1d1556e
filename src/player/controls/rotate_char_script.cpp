/*
 * Adds up horizontal drag, and the right stick when hardware keys are on, into one yaw that sets
 * the main player's local rotation every frame.
 */
#include "player/controls/rotate_char_script.h"

#include "player/pad/key_controls.h"
#include "player/tags.h"

namespace zel {

void RotateCharScript::describe(Type<RotateCharScript>& type) {
    type.field("rotationAngle", &RotateCharScript::rotationAngle);
}

void RotateCharScript::onCreate() {
    touchCtrl = get<TouchController>();
    player = scene::find(mainPlayerName);
}

void RotateCharScript::onFrame() {
    constexpr float degreesPerCentimetre = -60;
    constexpr float degreesPerFrame = -10;
    // A drag of +2 cm adds -120 degrees, taking the initial 180 to 60.
    rotationAngle += touchCtrl->zone(ROTATE).drag().x * degreesPerCentimetre;
    if (KeyControls::isHardwareKeysEnabled) rotationAngle += input::axis("Horizontal_AnalogR") * degreesPerFrame;
    player->setLocalRotation(fromYaw(rotationAngle));
}

}  // namespace zel
