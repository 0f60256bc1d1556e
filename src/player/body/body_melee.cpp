/*
 * Charges a melee blow while the button is held, plays it on release and switches the hands'
 * colliders on for the steps in which they strike. `meleeCharge` grows with each press call and is
 * turned into `meleeSavedCharge` on release. `stepHands` then counts that down while
 * `meleeTimingCounter` counts up. Until the counter is back at 0, presses and releases are
 * ignored, so blows cannot overlap.
 */
#include "player/body/rpg_charachter_script.h"
#include "player/same_floor.h"

namespace zel {

using namespace clips;

namespace {

// Frames of charge.
constexpr int longestQuickCharge = 16;
constexpr int heavyCharge = 36;
constexpr int fullCharge = 40;

// Steps after the release.
constexpr int shortestBlow = 20;
constexpr int rightHandOut = 10;
constexpr int leftHandOut = 59;
constexpr int leftHandBack = 70;

constexpr float lockOnReach = 1.5f;
constexpr float lockOnHeight = 3;
constexpr Color mediumGlow{1, 0, 0, 1};
constexpr Color heavyGlow{1, 0.92f, 0.016f, 1};

void switchHand(const Ref<Object>& hand, bool on) {
    // The hand may be missing or have no collider; either way nothing happens.
    if (const auto volume = hand ? hand->get<Collider>() : nullptr) volume->setEnabled(on);
}

}  // namespace

void RpgCharachterScript::PerformAttackPress() {
    if (!canUseHands() || meleeTimingCounter != 0) return;
    switchHands(false, false);
    if (meleeCharge == 0) charaAnim.fadeToOnce(ANIM_ATTACK_P1, 0.1f);
    glowWithCharge();
    lockOnMeleeTarget();
    // The charge stops at 40 however long the button is held.
    meleeCharge = std::min(meleeCharge + 1, fullCharge);
}

void RpgCharachterScript::glowWithCharge() {
    // Tested before the charge is raised. The last glow is at 39 because the charge rests at 40,
    // where it would repeat on every call.
    if (meleeCharge != longestQuickCharge && meleeCharge != heavyCharge && meleeCharge != fullCharge - 1) return;
    playerSounds->PlaySwishEffect();
    if (!melleChargeParticles) return;
    melleChargeParticles->color = meleeCharge == longestQuickCharge ? mediumGlow : heavyGlow;
    melleChargeParticles->play();
}

void RpgCharachterScript::lockOnMeleeTarget() {
    const Ref<Object> target =
        closestTarget([this](const Object& candidate) { return isOnSameFloor(object(), candidate, lockOnHeight); });
    // Only the closest character on the same floor is considered, and the body turns to it only
    // within reach.
    if (target && target->distanceTo(object()) <= lockOnReach) face(target->position());
}

void RpgCharachterScript::PerformAttackRelease() {
    if (!canUseHands() || meleeTimingCounter != 0) return;
    switchHands(false, false);
    charaState = CharaState::ATTACK;
    // Must run before the charge is cleared, since it picks the clip. A charge of 0 gives the
    // quick blow.
    playBlow(meleeCharge);
    useElapsed = 0;
    meleeSavedCharge = meleeCharge + shortestBlow;
    meleeCharge = 0;
}

// Charges up to 16 give the quick blow, 17 to 35 the medium one, and from 36 two clips in a row.
void RpgCharachterScript::playBlow(int charge) {
    if (charge <= longestQuickCharge) {
        charaAnim.fadeToOnce(ANIM_ATTACK_C1, 0.5f);
        useAnimDuration = charaAnim.length(ANIM_ATTACK_C1);
    } else if (charge < heavyCharge) {
        charaAnim.fadeToOnce(ANIM_ATTACK_C2);
        charaAnim.thenLoop(ANIM_IDLE, 0.1f);
        useAnimDuration = charaAnim.length(ANIM_ATTACK_C2);
    } else {
        charaAnim.thenOnce(ANIM_ATTACK_C2, ClipPlayer::usualFade);
        charaAnim.thenOnce(ANIM_ATTACK_PUNCH, 0.4f);
        // The state ends a second before the clips do: lengths of 1.5 and 1.2 give 1.7.
        useAnimDuration = charaAnim.length(ANIM_ATTACK_C2) + charaAnim.length(ANIM_ATTACK_PUNCH) - 1;
    }
}

// A charge of 5 gives 25 steps: the right hand goes on at 10, and both go off when the steps run
// out. Only the full charge of 40 gives the 60 steps needed to reach the left hand at 59.
void RpgCharachterScript::stepHands() {
    if (meleeCharge != 0 || !obRightHand || !obLeftHand) return;
    if (meleeSavedCharge > 0) {
        if (meleeTimingCounter == rightHandOut) switchHands(true, false);
        if (meleeTimingCounter == leftHandOut) switchHands(false, true);
        --meleeSavedCharge;
        // Keeps the left hand on after the steps run out, up to 70. The counter then stands at 71,
        // and the next call resets it.
        ++meleeTimingCounter;
    } else if (meleeTimingCounter > leftHandOut && meleeTimingCounter <= leftHandBack) {
        if (meleeTimingCounter == leftHandBack) switchHands(false, false);
        ++meleeTimingCounter;
    } else {
        switchHands(false, false);
        meleeTimingCounter = 0;
    }
}

void RpgCharachterScript::switchHands(bool right, bool left) {
    switchHand(obRightHand, right);
    switchHand(obLeftHand, left);
}

}  // namespace zel
