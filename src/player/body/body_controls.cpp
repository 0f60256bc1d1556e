/*
 * Turns touch, game pad and keyboard input into steering, aiming and attacks. Touch and pad both
 * steer first and then call `finishAction`, which times a running attack and tells whether the
 * hands are free. Only touch uses that answer, to decide whether its fire and melee zones are
 * read.
 */
#include "platform/touch.h"
#include "player/body/rpg_charachter_script.h"
#include "player/controls/rpg_character_control_script.h"
#include "player/pad/hard_controller_script.h"
#include "state/game_data.h"

namespace zel {

using Controls = RpgCharacterControlScript;

void RpgCharachterScript::ControlByTouch(const TouchController& ctrl, RpgCharacterControlScript& game) {
    if (isAI || isDead()) return;
    const TouchStick& stick = ctrl.stick(Controls::STICK_WALK);
    const TouchZone& fire = ctrl.zone(Controls::ZONE_FIRE);
    const TouchZone& melee = ctrl.zone(Controls::ZONE_MELEE);

    performEvadePress = ctrl.zone(Controls::ZONE_EVADE).isPressed();
    game.easeCameraOut();
    if (isFreeToMove() && ctrl.zone(Controls::ZONE_ZOOM).wasReleased()) StartIdle();
    // The camera's orbit is added so that pushing the stick up means away from the camera,
    // wherever it stands.
    steer(stick.tilt(), stick.angle() + game.camOrbitalAngle);

    // While the character moves or attacks, releases are dropped along with presses.
    if (!finishAction()) return;
    if (fire.isPressed()) PerformGunFirePress();
    if (melee.isPressed()) PerformAttackPress();
    if (fire.wasReleased()) PerformGunFireRelease();
    if (melee.wasReleased()) PerformAttackRelease();
}

void RpgCharachterScript::ControlByGamePad(Vec2 moveDirection, Vec2 lookDirection) {
    if (GameDataScript::isGamePaused || GameDataScript::isEndGame || isAI || isDead()) return;
    Controls& game = *rpgScreenControler;

    if (isFreeToMove()) game.easeCameraOut();
    // A diagonal of (1, 1) has length 1.41, hence the clamp.
    steer(clamp01(length(moveDirection)), headingOf({moveDirection.x, 0, moveDirection.y}) + game.camOrbitalAngle);

    if (!isMoving && HardControllerScript::isKeyForShooting) game.ShootingCamera(lookDirection);
    if (!isMoving && isManualAiming) {
        game.easeCameraIntoAim();
    } else {
        game.hideCrosshair();
    }
    if (!isManualAiming) game.LookingCamera(lookDirection, walkStickThreshold);
    // The body takes its new angle before the camera is placed, so both belong to the same frame.
    UpdateChara();
    game.PlaceCamera();
    finishAction();
}

void RpgCharachterScript::ControlByMouseKeyboard() {
    if (input::wasKeyPressed(KeyCode::K)) PerformGunFirePress();
    if (input::wasKeyReleased(KeyCode::K)) PerformGunFireRelease();
}

void RpgCharachterScript::UpdateChara() {
    if (!isAI) object().setRotation(fromYaw(angle));
}

// True if the character stands still and is not attacking. The call that takes `useElapsed` past
// the duration starts the idle state but still returns false, so touch buttons work again from the
// next call at the earliest.
bool RpgCharachterScript::finishAction() {
    if (charaState != CharaState::ATTACK) return !isMoving;
    useElapsed += time::delta();
    if (useElapsed > useAnimDuration) StartIdle();
    return false;
}

// The shared gate of the gun and melee handlers: a paused game or a moving character leaves their
// charges untouched.
bool RpgCharachterScript::canUseHands() const {
    return !GameDataScript::isGamePaused && !isMoving;
}

}  // namespace zel
