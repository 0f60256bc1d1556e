/*
 * Turns a stick's tilt and heading into rest, walking or running, and handles the dash, the crouch
 * and the capsule that go with them. `steer` picks the gait, `walk` or `run` sets `moveSpeed` and
 * starts a clip when `charaState` changes, and `steer` then turns and moves the body.
 * `updateEvade` decides `isEvading`, which `run` and `fitCapsule` read, so it has to run before
 * `fitCapsule` in a frame.
 */
#include "player/body/rpg_charachter_script.h"
#include "player/suit/hud_armor_player_script.h"
#include "player/tags.h"
#include "state/game_data.h"

namespace zel {

using namespace clips;

namespace {

constexpr float crouchSpeedBonus = 0.2f;
constexpr float crouchClipPace = 1.8f;
constexpr float runUpRate = 4;
constexpr float evadeKick = 0.7f;  ///< Added to the speed in every frame of a dash.
constexpr float dashSeconds = 0.5f;
constexpr float dashCycleSeconds = 1.2f;

// Seconds from the call to the footfall.
constexpr float walkStepDelay = 0.33f;
constexpr float runStepDelay = 0.12f;
constexpr float dashStepDelay = 0.16f;

bool isSilentRunOn() {
    return GameDataScript::gearSetting.isOn && GameDataScript::gearSetting.getState() == GearSetting::GEAR1;
}

}  // namespace

float RpgCharachterScript::DampAngle(float cur, float target, float smoothingTime, float maxSpeed, float dt) {
    // The turn settles in a fifth of the smoothing time, and a frame shorter than that covers its
    // share of what is left. With 0.6 s smoothing, a 0.02 s frame takes a sixth of a 90 degree
    // turn, 15 degrees, which a `maxSpeed` of 400 then cuts to 8. A smoothing time of 0 skips the
    // division and turns as far as the speed limit lets it.
    const float settleTime = smoothingTime * 0.2f;
    float turn = deltaAngle(cur, target);
    if (dt < settleTime) turn = turn * dt / settleTime;
    return cur + std::clamp(turn, -maxSpeed * dt, maxSpeed * dt);
}

float RpgCharachterScript::dampedTurn(float from, float to) const {
    return DampAngle(from, to, angleSmoothingTime, turnMaxSpeed, time::delta());
}

void RpgCharachterScript::face(Vec3 point) {
    // The point is taken at the body's own height, so that the body turns without tilting. `angle`
    // follows, or the next damped turn would start from the old heading.
    object().lookAt({point.x, position().y, point.z});
    angle = object().eulerAngles().y;
}

void RpgCharachterScript::steer(float tilt, float heading) {
    // States beyond RUN are refused. That includes NONE, in which a body begins, so something has
    // to set IDLE before it can walk.
    if (!isFreeToMove()) return;
    if (tilt <= walkStickThreshold) {
        if (charaState != CharaState::IDLE) StartIdle();
        isMoving = false;
        return;
    }

    // Thrown down in mid-stride, the body gets up with no clip playing, and has to set off again.
    if (!charaAnim.isPlaying()) charaState = CharaState::IDLE;
    // A crouching body walks however far the stick is tilted.
    if (isCrouching || tilt < runStickThreshold) {
        walk();
    } else {
        run();
    }
    // While some other clip plays, such as a flinch, the body neither turns nor moves.
    if (charaAnim.isPlayingAny({ANIM_CROUCH, walkClip(), runClip(), ANIM_RUN_F, ANIM_GUN3MOVE_F, ANIM_EVADE_F})) {
        angle = dampedTurn(angle, heading);
        // The step follows the stick's heading at once, while `angle` is still easing towards it.
        if (charaCtrl) charaCtrl->move(headingDirection(heading) * moveSpeed * time::delta());
    }

    isMoving = true;
    showLaser(false);
    hideMarker();
    aimAlpha = 0;
    // Setting off gives up a charge that was being held. This comes after `walk` and `run`, which
    // have already used the charges to decide on footsteps.
    meleeCharge = gunFireCharge = 0;
}

void RpgCharachterScript::walk() {
    moveSpeed = walkSpeed + (isCrouching ? crouchSpeedBonus : 0);
    if (charaState != CharaState::WALK) StartWalking();
    charaAnim.setSpeed(walkClip(), walkAnimSpeed);
    charaAnim.setSpeed(ANIM_CROUCH, walkAnimSpeed * crouchClipPace);
    if (!isCharging()) playerSounds->PlayFootStep(walkStepDelay);
}

void RpgCharachterScript::run() {
    // The kick stays in `moveSpeed` and builds up through the dash. From 4 with a `runSpeed` of 4
    // and 0.02 s frames, the first frame gives 4.7, and the second 4.7 - 0.056 + 0.7 = 5.344.
    moveSpeed = lerp(moveSpeed, runSpeed, time::delta() * runUpRate) + (isEvading ? evadeKick : 0);
    charaAnim.setSpeed(runClip(), runAnimSpeed);
    if (isSilentRunOn()) {
        if (charaState != CharaState::RUN) StartBoostRun();
        if (GameDataScript::isHardwareKeysEnabled) charaAnim.setSpeed(ANIM_EVADE_F, runAnimSpeed);
        // Leaving here skips both kinds of footstep.
        return;
    }
    if (charaState != CharaState::RUN) StartRunning();
    if (isEvading) {
        playerSounds->PlayLoudFootStep(dashStepDelay);
    } else if (!isCharging() && charaAnim.isPlaying(runClip())) {
        playerSounds->PlayFootStep(runStepDelay);
    }
}

void RpgCharachterScript::StartIdle() {
    charaState = CharaState::IDLE;
    if (isSuit() && !HudArmorPlayerScript::isArmorActive && object().tag() == tags::head) return charaAnim.stop();
    if (isCrouching) return charaAnim.fadeToLoop(ANIM_CROUCH_IDLE);
    charaAnim.fadeToLoop(gunInSlot() == guns::shotgun ? ANIM_GUN3IDLE : idleClip());
}

void RpgCharachterScript::StartWalking() {
    charaState = CharaState::WALK;
    if (isCrouching) return charaAnim.fadeToLoop(ANIM_CROUCH);
    const bool carriesGun = gunInSlot() == guns::shotgun || (!isFemale && gunInHand() != guns::unarmed);
    charaAnim.fadeToLoop(carriesGun ? ANIM_GUN3MOVE_F : walkClip());
}

void RpgCharachterScript::StartRunning() {
    // In a dash the clip belongs to `EvadeRun`; starting the run here would fade the dodge out.
    if (!isEvading) StartBoostRun();
}

void RpgCharachterScript::StartBoostRun() {
    charaState = CharaState::RUN;
    charaAnim.fadeToLoop(runClip());
}

void RpgCharachterScript::EvadeRun() {
    // `updateEvade` calls this in each frame of the dash, so without this check the dodge would
    // restart and more runs would queue up.
    if (charaAnim.isPlaying(ANIM_EVADE_F)) return;
    charaState = CharaState::RUN;
    charaAnim.fadeToOnce(ANIM_EVADE_F);
    charaAnim.thenLoop(runClip(), ClipPlayer::usualFade);
}

void RpgCharachterScript::updateEvade() {
    if (performEvadePress && isMoving) {
        // The timer also counts on past the dash while the button is held, but it returns to 0
        // only in the part below. Held for 0.6 s, the dash ends at 0.5 and another 0.6 s must pass
        // after the release.
        timer_evade += time::delta();
        isEvading = timer_evade <= dashSeconds;
        if (isEvading) EvadeRun();
        return;
    }
    isEvading = false;
    if (isCrouching) return;
    // A dash that was cut short does not cool down: the next has only the rest of its time.
    if (timer_evade >= dashSeconds) timer_evade += time::delta();
    if (timer_evade >= dashCycleSeconds) timer_evade = 0;
}

void RpgCharachterScript::fitCapsule() {
    if (!charaCtrl) return;
    // A crouching body that moves gets the full height again. For height a dash outranks the
    // crouch.
    const bool isLow = isCrouching && !isMoving && !isSuit();
    if (!isSuit()) charaCtrl->setCenter({0, isLow ? 0.3f : 0.6f, 0});
    charaCtrl->setHeight(isEvading ? 0.1f : (isLow ? 0.6f : 1));
}

}  // namespace zel
