#include "ai/creatures/zombie.h"

#include "player/life/hit_messages.h"
#include "player/spawn.h"

namespace zel {

namespace {

constexpr std::string_view ANIM_IDLE = "idle";
constexpr std::string_view ANIM_DAMAGE1 = "damage01";
constexpr std::string_view ANIM_DAMAGE2 = "damage02";

constexpr float reach = 1.3f;
constexpr float fullStrideSpeed = 0.4f;

const CreatureTraits zombieTraits = [] {
    CreatureTraits traits = keenEyedTraits();
    traits.camouflage = Camouflage::heeded;
    traits.feelsBumps = false;
    traits.countsAnyTarget = true;
    traits.gaits = {.idle = ANIM_IDLE, .walk = "walk01", .run = "run", .runsAbove = justUnder(1)};
    const Cue jerk{.clip = ANIM_DAMAGE1, .speed = 1, .restarts = true};
    const Cue stagger{.clip = ANIM_DAMAGE2, .speed = 1};
    traits.reactions = {
        .bullet = jerk,
        .bulletStrong = stagger,
        .cannon = stagger,
        .melee = {.clip = ANIM_DAMAGE1, .speed = 1, .restarts = true, .then = ANIM_IDLE, .thenLoops = true},
        .meleeStrong = {.clip = ANIM_DAMAGE2, .speed = 1, .restarts = true, .then = ANIM_IDLE, .thenLoops = true},
        .emp = {.clip = ANIM_DAMAGE2, .restarts = true},
        .dead = {.clip = "death"},
        .sleep = jerk,
    };
    return traits;
}();

const SwingCycle swipes{
    .melleAttValue = 20,
    .recovery = 10,
    .first = {.cue = {.clip = "attack01", .speed = 2, .fade = 0.3f}, .message = hits::melee, .damage = 40},
    .second = {.cue = {.clip = "attack02", .speed = 2, .fade = 0.3f}, .message = hits::meleeStrong, .damage = 55},
};

}  // namespace

TZombieAgentScript::TZombieAgentScript() : SwingingCreature(zombieTraits, swipes, playerSeenCount) {
    walkSpeed = 0.5f;
}

void TZombieAgentScript::describe(Type<TZombieAgentScript>& type) {
    type.inherit<SwingingCreature>();
    type.field("aimingPanDelay", &TZombieAgentScript::aimingPanDelay);
    type.field("zombieIdle", &TZombieAgentScript::zombieIdle);
    type.field("zombieGrowl", &TZombieAgentScript::zombieGrowl);
    type.field("zombieHit", &TZombieAgentScript::zombieHit);
    type.field("soundTagMeleeAttack", &TZombieAgentScript::soundTagMeleeAttack);
    type.shared("playerSeenCount", playerSeenCount);
    type.shared("zombieTargetLastKnownPosition", targetLastKnownPosition);
}

void TZombieAgentScript::onStep() {
    noAttacking = noLooking = false;
    SwingingCreature::onStep();
}

bool TZombieAgentScript::isOutOfAction() {
    if (!life->isDead && !life->isEMPhit) return false;
    agent->stop();
    if (life->isDead) agent->setEnabled(false);
    return true;
}

// A sighting has shown the mark already.
void TZombieAgentScript::onAlertDue() {
    if (!isOnAlertPursuit) SwingingCreature::onAlertDue();
}

void TZombieAgentScript::engage() {
    noteFirstSight();
    if (std::exchange(isOnPursuit, false)) Stop();
    targetLastKnownPosition = targetPlayer->position();
    targetLerpValue =
        lerp(targetLerpValue, targetLastKnownPosition, time::delta() * static_cast<float>(aimingPanDelay));
    face(targetLerpValue);
    if (MelleeAttack()) return;
    agent->speed = runSpeed;
    GoToTarget(targetPlayer);
}

bool TZombieAgentScript::isInReach() const {
    return targetDistance < reach;
}

void TZombieAgentScript::MeleeAttackSound() {
    say(zombieHit);
    spawnAt(soundTagMeleeAttack, position());
}

void TZombieAgentScript::WalkingAnim(float slowdown) {
    SwingingCreature::WalkingAnim(slowdown < fullStrideSpeed ? slowdown : 1);
}

void TZombieAgentScript::IdleAnim() {
    SwingingCreature::IdleAnim();
    playIdleGrowl(zombieIdle);
}

}  // namespace zel
