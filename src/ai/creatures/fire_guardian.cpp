/*
 * Runs a guardian that strikes twice at close quarters and breathes fire from farther off. maul
 * and then RangeAttack start the clips, and onLateFrame works the beam and its sounds from the
 * phase of the fire clip. The clip being played is the state they share: while either attack runs,
 * isAttacking holds back walking and idling. targetLerpValue carries the aim from the walk into
 * the breath.
 */
#include "ai/creatures/fire_guardian.h"

#include "player/life/hit_messages.h"
#include "world/sounds.h"

namespace zel {

namespace {

constexpr std::string_view ANIM_IDLE = "Idle";
constexpr std::string_view ANIM_WAKEUP = "Wake";
constexpr std::string_view ANIM_ATTACK1 = "Attack1";  ///< The fire.
constexpr std::string_view ANIM_ATTACK2 = "Attack2";
constexpr std::string_view ANIM_HIT = "Block";
constexpr std::string_view ANIM_WALK = "Walk";

constexpr float maulsWithin = 2;
constexpr float fireRange = 20;
constexpr float fireDelay = 2;
constexpr float glidesFrom = 2;  ///< Metres a second at which it stops moving its legs.

// Phases of the clips.
constexpr float fireFrom = 0.2f;
constexpr float roarUntil = 0.21f;
constexpr float fireUntil = 0.9f;
constexpr float wakingGrowlFrom = 0.1f;

const CreatureTraits fireGuardianTraits = [] {
    CreatureTraits traits{.sightRange = longSight, .arrivalReach = 1};
    traits.gaits = {.idle = ANIM_IDLE, .walk = ANIM_WALK, .run = ANIM_WALK, .runClipSpeed = 0.8f};
    traits.reactions = usualReactions(ANIM_HIT, "Hit", ANIM_IDLE, "Death");
    // Only the clip changes; the restart, the fade and the looping idle of the usual strong
    // reaction remain.
    traits.reactions.meleeStrong.clip = ANIM_HIT;
    return traits;
}();

}  // namespace

const Guardian::Dormancy AI_CrockScript::resting{
    .pose = {.clip = "Rest", .speed = 1},
    .waking = {.clip = ANIM_WAKEUP, .speed = 1, .then = ANIM_IDLE},
};

AI_CrockScript::AI_CrockScript() : Guardian(fireGuardianTraits, resting, playerSeenCount) {
    walkSpeed = 3;
}

void AI_CrockScript::describe(Type<AI_CrockScript>& type) {
    type.inherit<Guardian>();
    type.field("fireBeamEffectPrefab", &AI_CrockScript::fireBeamEffectPrefab).required();
    type.field("aimingPanSpeed", &AI_CrockScript::aimingPanSpeed);
    type.field("grawlSound", &AI_CrockScript::grawlSound);
    type.field("attackMellee", &AI_CrockScript::attackMellee);
    type.field("attackFire", &AI_CrockScript::attackFire);
    type.shared("playerSeenCount", playerSeenCount);
}

void AI_CrockScript::onLateFrame() {
    Guardian::onLateFrame();
    // A paused clip would stay in the window of a sound, and start it again in every frame.
    if (time::delta() == 0) return;
    // Runs in each frame without the fire clip, so a breath cut short by another clip cannot leave
    // the beam burning or the source muted.
    if (!clips.isPlaying(ANIM_ATTACK1)) {
        fireBeamEffectPrefab->stop();
        setVolume(1);
        growlAwake();
    } else if (targetPlayer && !targetPlayer->nameContains("Dummy")) {
        breathe();
    }
}

void AI_CrockScript::breathe() {
    // At a pan speed of 4 and a frame of 0.02 s, the aim covers 8% of the remaining way, so the
    // fire trails behind a target that moves.
    targetLerpValue =
        lerp(targetLerpValue, targetPlayer->position(), time::delta() * static_cast<float>(aimingPanSpeed));
    object().lookAt(targetLerpValue);

    // Below 0.2 it only aims. The beam burns from 0.2 to 0.9, then stops and the source is muted
    // until the clip is over.
    const float phase = clips.normalizedTime(ANIM_ATTACK1);
    if (phase >= fireUntil) {
        fireBeamEffectPrefab->stop();
        setVolume(0);
    } else if (phase >= fireFrom) {
        if (!fireBeamEffectPrefab->isPlaying()) fireBeamEffectPrefab->play();
        // The window for the sounds is as short as 0.2 to 0.21 because each frame inside it plays
        // both of them again.
        if (phase > roarUntil) return;
        setVolume(1);
        say(attackFire);
        say(grawlSound);
    }
}

void AI_CrockScript::setVolume(float volume) const {
    if (const auto source = get<AudioSource>()) source->volume = volume;
}

void AI_CrockScript::growlAwake() const {
    const auto source = sounds::audibleSource(object());
    // Once started below, the source counts as playing, which keeps the growl from repeating in
    // each frame.
    if (clips.normalizedTime(ANIM_WAKEUP) < wakingGrowlFrom || !source || source->isPlaying()) return;
    source->play();
    say(grawlSound);
}

bool AI_CrockScript::isTargetOnSight(const Object& target) {
    if (!senses::isDecoy(target)) return Guardian::isTargetOnSight(target);
    // Looking at a decoy also drops the alert raised by a noise, and leaves targetDistance
    // untouched.
    soundAllertLevel = 0;
    return false;
}

// While it breathes, its eye turns only with its body.
Vec3 AI_CrockScript::sightPoint(const Object& target) const {
    if (!clips.isPlaying(ANIM_ATTACK1)) return senses::aimPoint(target);
    // For a target 10 m off, the look goes to a point 10 m straight ahead of the eye. One that
    // steps aside can thus drop out of sight until the body has turned after it.
    return lookPoint->position() + lookPoint->forward() * object().distanceTo(target);
}

// A target within 2 m starts the clip, and the result then stays true until the clip ends, even if
// the target backs away. That keeps RangeAttack from being tried meanwhile; strikeTwice checks the
// distance again for each blow.
bool AI_CrockScript::maul() {
    if (targetDistance <= maulsWithin && !clips.isPlaying(ANIM_ATTACK2)) MeleeAttack2Anim();
    if (!clips.isPlaying(ANIM_ATTACK2)) return false;
    face(targetPlayer->position());
    const float phase = clips.normalizedTime(ANIM_ATTACK2);
    if (strikeTwice(phase, {0.2f, 0.22f, hits::melee, 60}, {0.6f, 0.7f, hits::meleeStrong, 90})) say(attackMellee);
    return true;
}

bool AI_CrockScript::RangeAttack() {
    // Gathers only in steps where maul has declined, so time spent mauling does not count towards
    // the fire.
    rangeAttackWait_timer += time::delta();
    // With the delay over, a target at 2 m is left to maul, one at 10 m is fired on and one at 20
    // m is too far. A target that leaves this range during the breath does not stop the clip,
    // which onLateFrame goes on following.
    if (rangeAttackWait_timer <= fireDelay || targetDistance <= maulsWithin || targetDistance >= fireRange)
        return false;
    if (!clips.isPlaying(ANIM_ATTACK1)) RangeAttack1Anim();
    return true;
}

void AI_CrockScript::MeleeAttack2Anim() {
    startAttack({.clip = ANIM_ATTACK2, .speed = 1});
    placeMajorNoise();
}

void AI_CrockScript::RangeAttack1Anim() {
    startAttack({.clip = ANIM_ATTACK1, .speed = 0.5f});
    placeMajorNoise();
}

bool AI_CrockScript::prepareToWalk(const Object& point) {
    agent->resume();
    if (isAttacking()) return false;
    // The next breath starts aimed at the place it was walking to, and pans on from there.
    targetLerpValue = point.position();
    return true;
}

void AI_CrockScript::showPace(float speed) {
    // At 1 m a second it steps, and at 3 it holds the idle clip while the agent carries it along.
    speed < glidesFrom ? WalkingAnim(1) : IdleAnim();
}

void AI_CrockScript::RunningAnim() {
    if (!clips.isPlaying(ANIM_WALK)) Guardian::RunningAnim();
}

void AI_CrockScript::IdleAnim() {
    // Fading to idle now would cut off the attack, and with it the phases that time the blows and
    // the beam.
    if (!isAttacking()) Guardian::IdleAnim();
}

bool AI_CrockScript::isAttacking() const {
    return clips.isPlayingAny({ANIM_ATTACK1, ANIM_ATTACK2});
}

}  // namespace zel
