/*
 * Runs the crawler's two attacks, a bite at close range and a leap from further off, as clips
 * whose phase is checked in each step. The inherited pursuit calls MelleeAttack, which tries the
 * bite first and turns to the leap once the wait is over. Methods that raise or lower the body
 * just set a target height, and the late frame glides the agent's offset towards it. Walking is
 * refused while an attack clip plays, so that a new destination can't break off a blow.
 */
#include "ai/creatures/crawler.h"

#include "player/life/hit_messages.h"

namespace zel {

namespace {

constexpr std::string_view ANIM_IDLE = "Idle";
constexpr std::string_view ANIM_EATING = "Eating";
constexpr std::string_view ANIM_ATTACK1 = "JumpAttack";
constexpr std::string_view ANIM_ATTACK2 = "Attack1";
constexpr std::string_view ANIM_SLEEPWALK = "SleepWalk";
constexpr std::string_view ANIM_SLEEP = "Sleeping";

constexpr float bitesWithin = 2;
constexpr float biteDamage = 40;
constexpr float biteIsHeardUntil = 0.72f;
constexpr float leapDelay = 2;
constexpr float leapsFrom = 3;
constexpr float leapDamage = 60;
constexpr float takeOffPhase = 0.3f;
constexpr float leapHeight = 1;
constexpr float glideRate = 10;

const CreatureTraits crawlerTraits{
    .gaits = {.idle = ANIM_IDLE,
              .walk = "ForwardA",
              .run = "ForwardB",
              .runClipSpeed = 2,
              .pastime = ANIM_EATING,
              .pastimeFromWait = 200},
    .reactions = usualReactions("HitLight", "HitHard", ANIM_IDLE, "Death"),
};

}  // namespace

Crawler1_AI::Crawler1_AI() : CreatureAgent(crawlerTraits, playerSeenCount) {}

void Crawler1_AI::describe(Type<Crawler1_AI>& type) {
    type.inherit<CreatureAgent>();
    type.field("walkSpeed", &Crawler1_AI::walkSpeed);
    type.field("isDrugged", &Crawler1_AI::isDrugged);
    type.field("screamSound", &Crawler1_AI::screamSound);
    type.field("attackSound", &Crawler1_AI::attackSound);
    type.field("hitSound", &Crawler1_AI::hitSound);
    type.field("runningSound", &Crawler1_AI::runningSound);
    type.shared("playerSeenCount", playerSeenCount);
    type.message("ScreamSoundEvent", &Crawler1_AI::ScreamSoundEvent);
}

void Crawler1_AI::onLateFrame() {
    // Covers a share of the remaining gap: at 0.02 s a frame the share is 0.2, so a rise from 0 to
    // 1 goes 0.2, 0.36 and so on, fast at first and then slower.
    agent->baseOffset = lerp(agent->baseOffset, baseOffsetLerp, time::delta() * glideRate);
}

bool Crawler1_AI::MelleeAttack() {
    if (bite()) return true;
    // Time counts just in steps without a bite, and an EMP hit sets it back to 0.
    rangeAttackWait_timer += time::delta();
    if (rangeAttackWait_timer >= leapDelay) leap();
    // False even in mid-leap, so the pursuit still calls GoToTarget; prepareToWalk is what shields
    // the leap.
    return false;
}

bool Crawler1_AI::bite() {
    if (targetDistance < bitesWithin) {
        if (!clips.isPlaying(ANIM_ATTACK2)) MeleeAttack2Anim();
        baseOffsetLerp = 0;
    }
    // Distance matters for starting a bite, not for going on: a target that backs away to 3 metres
    // still leaves the clip to play out and holds the crawler in place.
    if (!clips.isPlaying(ANIM_ATTACK2)) return false;
    const float phase = clips.normalizedTime(ANIM_ATTACK2);
    const bool hasLanded =
        strikeTwice(phase, {0.2f, 0.22f, hits::melee, biteDamage}, {0.7f, 0.8f, hits::melee, biteDamage});
    // The first blow, due by phase 0.22, is always heard. The second is heard if it lands between
    // 0.7 and 0.72; at 0.75 it hurts in silence.
    if (hasLanded && phase <= biteIsHeardUntil) say(attackSound);
    return true;
}

void Crawler1_AI::leap() {
    // Between 2 and 3 metres neither attack starts, but a leap already under way carries on
    // through that gap.
    if (targetDistance >= leapsFrom && !clips.isPlaying(ANIM_ATTACK1)) MeleeAttack1Anim();
    if (!clips.isPlaying(ANIM_ATTACK1)) return;
    const float phase = clips.normalizedTime(ANIM_ATTACK1);
    if (strikeAtEndOfCharge(phase, leapDamage)) say(hitSound);
    // Up to phase 0.3 the body gathers itself on the ground; from there on each step lifts it and
    // renews the lunge.
    if (phase < takeOffPhase) return;
    baseOffsetLerp = leapHeight;
    lunge();
}

void Crawler1_AI::MeleeAttack1Anim() {
    startAttack(ANIM_ATTACK1, 0.5f);
}

void Crawler1_AI::MeleeAttack2Anim() {
    startAttack(ANIM_ATTACK2, 1);
}

void Crawler1_AI::startAttack(std::string_view clip, float speed) {
    perform({.clip = clip, .speed = speed, .fade = 0.1f, .then = ANIM_EATING, .thenLoops = true});
    placeMajorNoise();
    // The flag says that a timed blow has landed, so a new clip has to start with it cleared.
    attackSwitch = false;
    baseOffsetLerp = 0;
}

bool Crawler1_AI::prepareToWalk(const Object&) {
    // Going on would call walkGently, which ends a lunge, and would drop the body to the ground.
    if (clips.isPlayingAny({ANIM_ATTACK1, ANIM_ATTACK2})) return false;
    walkGently();
    baseOffsetLerp = 0;
    return true;
}

void Crawler1_AI::RunningAnim() {
    // Without this the running sound would start anew in each step of a run.
    if (clips.isPlaying(traits.gaits.run)) return;
    CreatureAgent::RunningAnim();
    say(runningSound);
}

void Crawler1_AI::WalkingAnim(float slowdown) {
    isDrugged ? SleepWalkAnim(slowdown) : CreatureAgent::WalkingAnim(slowdown);
}

void Crawler1_AI::SleepWalkAnim(float slowdown) {
    loop(ANIM_SLEEPWALK, slowdown);
}

void Crawler1_AI::EMPHitAnim(float speed) {
    CreatureAgent::EMPHitAnim(speed);
    // A crawler hit in mid-leap sinks back down, and must wait the full two seconds before it can
    // leap again.
    rangeAttackWait_timer = baseOffsetLerp = 0;
}

// Its agent is about to be switched off, which would leave a crawler shot in mid-leap hanging there.
void Crawler1_AI::DeadAnim(float speed) {
    CreatureAgent::DeadAnim(speed);
    baseOffsetLerp = 0;
    // The search radius of 2 is twice the leap's height, so the ground is within it even from the
    // top. If no point is found, the body stays where it is.
    if (const auto ground = navigation::nearestPoint(position(), 2 * leapHeight)) object().setPosition(*ground);
}

void Crawler1_AI::SleepingAnim() {
    clips.setSpeed(ANIM_SLEEP, 0.7f);
    clips.fadeToLoop(ANIM_SLEEP, 0.6f);
}

}  // namespace zel
