/*
 * Runs a guardian that takes up a sword on waking, swings it at close range and charges from afar.
 * swing and charge start a clip through startAttack, then read its phase in later steps to time
 * the blow, and return true while it plays. onLateFrame adds the footsteps and the sound of the
 * fall from the clips being shown. prepareToWalk and shrugsOff keep walking and light hits from
 * breaking into an attack.
 */
#include "ai/creatures/knight.h"

#include "player/life/hit_messages.h"
#include "player/noise/sound_sensing_flags_script.h"
#include "state/game_data.h"

namespace zel {

namespace {

constexpr std::string_view ANIM_IDLE = "StandIdle";
constexpr std::string_view ANIM_WAKEUP = "WakeUp";
constexpr std::string_view ANIM_ATTACK1 = "Attack1";
constexpr std::string_view ANIM_ATTACK2 = "Attack2";  ///< The charge.
constexpr std::string_view ANIM_WALK = "Walk";
constexpr std::string_view ANIM_DEATH = "Death";

constexpr float swordDamage = 130;
constexpr float swingsWithin = 2;
constexpr float swordReach = 1.8f;
constexpr float chargesFrom = 5;
constexpr float chargeDelay = 3;
constexpr int footfallTenth = 5;  ///< Of a second, in each step.

// Phases of the clips.
constexpr float takesSwordFrom = 0.8f;
constexpr float swingLandsFrom = 0.3f;
constexpr float lungesFrom = 0.4f;
constexpr float criesUntil = 0.41f;
constexpr float hitsGroundAt = 0.8f;

const CreatureTraits knightTraits{
    .sightRange = longSight,
    .arrivalReach = 1,
    .gaits = {.idle = ANIM_IDLE, .walk = ANIM_WALK, .run = ANIM_WALK},
    .reactions = usualReactions("GuardOn", "Hit", ANIM_IDLE, ANIM_DEATH),
};

}  // namespace

const Guardian::Dormancy AI_KnightScript::posing{
    .pose = {.clip = "SunPose", .speed = 0.1f},
    .waking = {.clip = ANIM_WAKEUP, .speed = 1, .then = ANIM_IDLE},
};

AI_KnightScript::AI_KnightScript() : Guardian(knightTraits, posing, playerSeenCount) {}

void AI_KnightScript::describe(Type<AI_KnightScript>& type) {
    type.inherit<Guardian>();
    type.field("otherSword", &AI_KnightScript::otherSword).required();
    type.field("handSword", &AI_KnightScript::handSword).required();
    type.field("attackShortSound", &AI_KnightScript::attackShortSound);
    type.field("attackLongSound", &AI_KnightScript::attackLongSound);
    type.field("hitSound", &AI_KnightScript::hitSound);
    type.field("walkSound", &AI_KnightScript::walkSound);
    type.state("dogTarget", &AI_KnightScript::mainTarget);
    type.shared("playerSeenCount", playerSeenCount);
    type.message(reactions::stand, &AI_KnightScript::StandAnim);
    type.message("AnimEventPlayAttack1Sound", &AI_KnightScript::AnimEventPlayAttack1Sound);
}

void AI_KnightScript::onStart() {
    Guardian::onStart();
    // Hidden until whileWaking swaps the two swords. A knight killed before it wakes skips that
    // swap.
    handSword->setActive(false);
}

void AI_KnightScript::onLateFrame() {
    Guardian::onLateFrame();
    paceFootsteps();
    // The phase stays past 0.8 for many frames, so the flag limits the sound to one. With sound
    // switched off the flag is not set.
    if (isDeadSoundTriggered || !GameDataScript::isSoundOn || clips.normalizedTime(ANIM_DEATH) < hitsGroundAt) return;
    say(dieSound);
    isDeadSoundTriggered = true;
}

// Called again in each step from 0.8 on and with 1 at the end; repeating the swap changes nothing.
void AI_KnightScript::whileWaking(float phase) {
    if (phase < takesSwordFrom) return;
    otherSword->setActive(false);
    handSword->setActive(true);
}

// The timer is rounded to tenths: about 0.45 s gives 5 and plays the step, the flag silences later
// frames that also give 5, and about 0.55 s gives 6 and starts over. Leaving the walk clip resets
// it as well, so a new walk begins with a full wait.
void AI_KnightScript::paceFootsteps() {
    walk_timer += time::delta();
    const int tenth = roundToInt(walk_timer * 10);
    if (!clips.isPlaying(ANIM_WALK) || tenth > footfallTenth) {
        walk_timer = 0;
        isWalkSoundTriggered = false;
    } else if (tenth == footfallTenth && !std::exchange(isWalkSoundTriggered, true)) {
        say(walkSound);
    }
}

bool AI_KnightScript::swing() {
    if (targetDistance <= swingsWithin && !clips.isPlaying(ANIM_ATTACK1)) MeleeAttack1Anim();
    if (!clips.isPlaying(ANIM_ATTACK1)) return false;
    // A target at 1.9 m sets off the swing but is hit only if it comes within 1.8 m while the clip
    // is at 0.3 or later. attackSwitch stops a second hit from the same swing.
    if (!attackSwitch && clips.normalizedTime(ANIM_ATTACK1) >= swingLandsFrom && targetDistance <= swordReach) {
        strike(hits::meleeStrong, swordDamage);
        attackSwitch = true;
        say(hitSound);
    }
    return true;
}

// Time gathers only in steps where this is called. After 3 s, a target at least 5 m away starts
// the charge, and from then on the clip keeps it going however close the knight gets.
bool AI_KnightScript::charge() {
    rangeAttackWait_timer += time::delta();
    if (rangeAttackWait_timer < chargeDelay) return false;
    if (targetDistance >= chargesFrom && !clips.isPlaying(ANIM_ATTACK2)) MeleeAttack2Anim();
    if (!clips.isPlaying(ANIM_ATTACK2)) return false;
    const float phase = clips.normalizedTime(ANIM_ATTACK2);
    // The lunge starts at 0.4 and the blow can land from 0.64, so the knight has that stretch of
    // the clip to come within 3 m.
    if (strikeAtEndOfCharge(phase, swordDamage)) say(hitSound);
    if (phase >= lungesFrom) {
        // Repeated in each step, so the charge bends after a target that moves.
        lunge();
        if (phase <= criesUntil) say(attackLongSound);
    }
    return true;
}

void AI_KnightScript::MeleeAttack1Anim() {
    // startAttack fills in the idle clip as the follower, and thenLoops makes it loop until
    // something else is played.
    startAttack({.clip = ANIM_ATTACK1, .thenLoops = true});
    if (const auto noises = get<SoundSensingFlagsScript>()) noises->placetagHGun1(position());
}

void AI_KnightScript::MeleeAttack2Anim() {
    startAttack({.clip = ANIM_ATTACK2, .thenLoops = true});
    placeMajorNoise();
}

bool AI_KnightScript::prepareToWalk(const Object&) {
    // Refusing here also protects the charge: walkGently would bring back braking and an
    // acceleration of 8 in the middle of a lunge. The first walk after the clip does restore them.
    if (clips.isPlayingAny({ANIM_ATTACK1, ANIM_ATTACK2})) return false;
    walkGently();
    return true;
}

bool AI_KnightScript::shrugsOff(Force force) const {
    // While waking it ignores flinches of either force, which would replace the clip that onStep
    // is following. During an attack a heavy one still gets through.
    return clips.isPlaying(ANIM_WAKEUP) || (force == Force::light && clips.isPlayingAny({ANIM_ATTACK1, ANIM_ATTACK2}));
}

}  // namespace zel
