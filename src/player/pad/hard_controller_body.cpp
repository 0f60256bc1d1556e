/*
 * Turns a frame of pad, key and mouse input into orders for the player's body and for the panning
 * of the view. controlGame finds the body, then runs its steps in a fixed order. isKeyForHUDGui
 * and isKeyForShooting have to be set before useActionButton, which reads both to choose what the
 * button does. firesOnRelease carries a mouse aim from one frame to the next.
 */
#include "player/controls/rpg_character_control_script.h"
#include "player/gear/bombs/bomb_defusal.h"
#include "player/pad/hard_controller_script.h"
#include "state/game_data.h"

namespace zel {
namespace {

constexpr int viewZone = 0;
constexpr int aimZone = 1;

}  // namespace

void HardControllerScript::HideHudCrosshairs() {
    if (!charControlScript) return;
    if (charControlScript->aimTarget) charControlScript->aimTarget->setEnabled(false);
    const Ref<RpgCharacterControlScript>& controls = charControlScript->rpgScreenControler;
    if (controls && controls->hudCrosshair) controls->hudCrosshair->setEnabled(false);
}

void HardControllerScript::controlGame() {
    const Ref<Object>& player = GameDataScript::mainPlayer;
    // Looked up afresh each frame, so a missing or replaced player is noticed before the steps
    // below use the body without a test.
    charControlScript = player ? player->get<RpgCharachterScript>() : nullptr;
    if (!charControlScript || charControlScript->isDead()) return;

    useFocusedButton();
    if (input::wasPressed("Cancel")) {
        charControlScript->isCrouching = !charControlScript->isCrouching;
        charControlScript->StartIdle();
    }
    if (input::wasPressed("START")) togglePause();
    isKeyForHUDGui = input::isHeld("LB");
    useWeapons();
    useActionButton();
    followMouse();
    moveAndLook();
}

void HardControllerScript::useWeapons() {
    RpgCharachterScript& body = *charControlScript;
    const TouchZone& aim = mouse->zone(aimZone);
    if (aim.wasPressed()) firesOnRelease = true;
    // A mouse aim fires when its button is let go, unless the action button has already fired
    // during that aim.
    if (aim.wasReleased() && firesOnRelease) body.PerformGunFireRelease();

    isKeyForShooting = input::isHeld("RB") || aim.isPressed();
    if (isKeyForShooting) {
        // While the action button is held the press is withheld, because useActionButton has just
        // sent or is about to send the release that fires.
        if (!input::isHeld("XB")) body.PerformGunFirePress();
        // Shooting shuts out the other attack: its button is not read until the aim ends.
        return;
    }
    body.isManualAiming = false;
    if (input::isHeld("YB")) body.PerformAttackPress();
    if (input::wasReleased("YB")) body.PerformAttackRelease();
}

void HardControllerScript::useActionButton() {
    if (input::wasPressed("XB")) {
        charControlScript->performEvadePress = true;
        if (isKeyForShooting) {
            charControlScript->PerformGunFireRelease();
            // Without this, letting go of the mouse button afterwards would fire a second time.
            firesOnRelease = false;
        } else if (!isKeyForHUDGui) {
            // Found on the first press that needs it and then kept; until the button exists, each
            // such press searches again.
            if (!diffuseButton) diffuseButton = scene::find("/HUDCamera/BOMBDEFUSALDialog/BombDefusal/Button");
            if (diffuseButton) BombDefusalScript::isDefusing = true;
        }
        if (isKeyForHUDGui) click(scene::find("/HUDArmorPlayer/ArmorUI/Button"));
    }
    if (input::wasReleased("XB")) {
        charControlScript->performEvadePress = false;
        BombDefusalScript::isDefusing = false;
    }
}

void HardControllerScript::followMouse() {
    using Controls = RpgCharacterControlScript;
    Controls& controls = *charControlScript->rpgScreenControler;
    const TouchZone& aim = mouse->zone(aimZone);
    const TouchZone& view = mouse->zone(viewZone);
    // Standing still, a drag in the aim zone moves the aim. On the move it turns the view instead,
    // added to any drag in the view zone.
    if (aim.isPressed() && !charControlScript->isMoving) {
        controls.panAim(aim.drag() * Controls::aimDragRate);
    } else if (aim.isPressed() || view.isPressed()) {
        controls.panView((aim.drag() + view.drag()) * Controls::viewDragRate);
    }
}

void HardControllerScript::moveAndLook() {
    const Vec2 move{input::axis("Horizontal"), input::axis("Vertical")};
    // Comes after the weapons have used the flag, so it changes what later readers see; useWeapons
    // sets it anew next frame.
    if (move.x >= 1 || move.y >= 1) isKeyForShooting = false;

    Vec2 look{input::axis("Horizontal_AnalogR"), input::axis("Vertical_AnalogR")};
    // With the left shoulder held or the game paused, the right stick moves the cursor. Its look
    // is then zeroed so that the body does not turn as well.
    if (isKeyForHUDGui || GameDataScript::isGamePaused) {
        moveByStick(look.x, -look.y);
        look = Vec2{0};
    }
    charControlScript->ControlByGamePad(move, look);
}

}  // namespace zel
