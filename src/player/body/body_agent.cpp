/*
 * Plays the clips of a computer-run character and fires its guns. Most guns fire at once, while
 * the rifle only starts a countdown that `stepRifleBurst` works off one step per call.
 * `isAgentAI_OnMove` links the two halves: walking, running and the butt attack set it, and the
 * next burst step then breaks off.
 */
#include "player/body/rpg_charachter_script.h"
#include "player/life/hit_messages.h"

namespace zel {

using namespace clips;

namespace {

constexpr int burstSteps = 55;
constexpr float burstSpread = 0.05f;
constexpr float burstClipSpeed = 1.3f;
constexpr float kickClipSpeed = 0.97f;

}  // namespace

// The order of the tests is the priority: pointing beats happiness, which beats holding a gun. A
// handgun is held up only on pursuit.
void RpgCharachterScript::IdleNM_Agent(bool isOnPursuit) {
    if (isIdleSleeping || charaAnim.isPlayingAny({ANIM_THROWNDOWN_L, ANIM_STANDUP})) return;
    if (isPointing) return charaAnim.fadeToLoop(ANIM_POINTING_IDLE);
    if (isHappy) return charaAnim.fadeToLoop(ANIM_HAPPY);
    if (isLongGun(gunInHand())) {
        charaAnim.setSpeed(ANIM_GUN3IDLE, 1);
        return charaAnim.fadeToLoop(ANIM_GUN3IDLE);
    }
    charaAnim.fadeToLoop(isOnPursuit && isHandGun(gunInHand()) ? ANIM_GUN1IDLE : idleClip());
}

// The later assignment wins, so a gun's own walk replaces the usual one. The speed is set on the
// clip finally chosen.
void RpgCharachterScript::WalkingNM_Agent(float slowdown, bool isOnPursuit) {
    isAgentAI_OnMove = true;
    std::string_view clip = walkClip();
    if (isLongGun(gunInHand())) clip = ANIM_GUN3MOVE_F;
    if (isOnPursuit && isHandGun(gunInHand())) clip = ANIM_GUN1MOVE_F;
    charaAnim.setSpeed(clip, slowdown);
    charaAnim.fadeToLoop(clip);
}

void RpgCharachterScript::RunningNM_Agent(float clipSpeed) {
    isAgentAI_OnMove = true;
    charaAnim.setSpeed(runClip(), clipSpeed);
    charaAnim.fadeToLoop(runClip());
}

void RpgCharachterScript::BoredNM_Agent() {
    if (!isIdleSleeping) charaAnim.fade(isFemale ? ANIM_BORED_GIRL : ANIM_BORED);
}

void RpgCharachterScript::MeleeAttackButNM_Agent() {
    isAgentAI_OnMove = true;
    charaAnim.fadeToOnce(ANIM_ATTACKG3);
}

void RpgCharachterScript::MeleeAttackKickNM_Agent() {
    charaAnim.setSpeed(ANIM_KICK_GH, kickClipSpeed);
    charaAnim.fadeToOnce(ANIM_KICK_GH);
}

// False means that there is no gun in hand. True does not promise a shot: the rifle has merely
// begun its burst, and a gun without a muzzle plays its clip and sound but casts no volley.
bool RpgCharachterScript::ShootGunNM_Agent() {
    const int gun = gunInHand();
    if (gun <= guns::unarmed) return false;
    if (gun == guns::rifle) {
        charaAnim.setSpeed(ANIM_GUN3IDLE, burstClipSpeed);
        charaAnim.fadeToLoop(ANIM_GUN3IDLE, 0);
        ShootAK47_Agent();
        return true;
    }
    const int kind = gunSelection->selectedBulletIndex;
    if (muzzleOf(gun)) castVolley(gun, soldierVolley(gun, kind));
    playFireClip(gun);
    playerSounds->PlayGunFire(gun, kind, true);
    return true;
}

void RpgCharachterScript::ShootAK47_Agent() {
    if (gunInHand() != guns::rifle) return;
    // Must be cleared, or the next `stepRifleBurst` would zero the count set below. A call during
    // a burst starts the count over.
    isAgentAI_OnMove = false;
    ak47ShootingCount = burstSteps;
}

// Aims one unit above the target's position, since `axisUp` is added unscaled.
void RpgCharachterScript::pointGunNM_Agent(const Ref<Object>& target) {
    const Ref<Object> muzzle = muzzleOf(gunInHand());
    if (target && muzzle && gunInHand() != guns::rifle) muzzle->lookAt(target->position() + axisUp);
}

void RpgCharachterScript::stepRifleBurst() {
    if (isAgentAI_OnMove) {
        ak47ShootingCount = 0;
        ak47Interval.restart();
    }
    if (ak47ShootingCount <= 0) return;

    // The count equals its starting value on the first step alone, so a burst leaves one noise
    // mark, not one per shot.
    if (ak47ShootingCount == burstSteps && soundSenseTag) soundSenseTag->placetagShotGun(position());
    // The interval is ticked before the muzzle is checked, so its timing runs on even without one.
    // The count falls on every step, whether or not a shot is cast.
    if (ak47Interval.tick() && gun4Point) {
        castVolley(guns::rifle, {.spread = burstSpread, .message = hits::bullet});
        playerSounds->PlayMultiFire();
    }
    --ak47ShootingCount;
}

}  // namespace zel
