#include "ai/creatures/samurai.h"

#include "player/life/hit_messages.h"

namespace zel {

namespace {

constexpr std::string_view ANIM_IDLE = "Idle";
constexpr std::string_view ANIM_ATTACK1POSE = "Attack1Pose";
constexpr std::string_view ANIM_ATTACK1 = "Attack1";
constexpr std::string_view ANIM_DAMAGE = "Hit1";

constexpr float reach = 1.3f;
constexpr float poseSeconds = 2;
constexpr float dashSpeed = 100;
constexpr float slashReach = 3;
constexpr float slashDamage = 100;

const CreatureTraits samuraiTraits = [] {
    CreatureTraits traits = keenEyedTraits();
    traits.camouflage = Camouflage::heeded;
    traits.seeksUnseenAttacker = false;
    traits.feelsBumps = false;
    traits.feelsCold = false;
    traits.countsAnyTarget = true;
    traits.gaits = {.idle = ANIM_IDLE,
                    .walk = "Walk",
                    .run = "Run",
                    .runClipSpeed = 1.3f,
                    .pastime = ANIM_IDLE,
                    .pastimeFromWait = 20};
    Reactions& reactions = traits.reactions = usualReactions(ANIM_DAMAGE, ANIM_DAMAGE, ANIM_IDLE, {});
    reactions.meleeStrong.fade = 0.01f;
    reactions.melee = reactions.meleeStrong;
    reactions.sleep = reactions.bullet;
    return traits;
}();

const SwingCycle cuts{
    .melleAttValue = 30,
    .recovery = 30,
    .first = {.cue = {.clip = "Attack2", .fade = 0.3f, .then = ANIM_IDLE}, .message = hits::meleeStrong, .damage = 50},
    .second = {.cue = {.clip = ANIM_ATTACK1, .fade = 0.3f, .then = ANIM_IDLE},
               .message = hits::melee,
               .damage = 20,
               .landsWithin = 1},
};

}  // namespace

SamuraiAgentScript::SamuraiAgentScript() : SwingingCreature(samuraiTraits, cuts, playerSeenCount) {}

void SamuraiAgentScript::describe(Type<SamuraiAgentScript>& type) {
    type.inherit<SwingingCreature>();
    type.state("isSlideAttacking", &SamuraiAgentScript::isSlideAttacking);
    type.state("slideAttackTrigger", &SamuraiAgentScript::slideAttackTrigger);
    type.shared("playerSeenCount", playerSeenCount);
    type.shared("samuraiTargetLastKnownPosition", targetLastKnownPosition);
}

void SamuraiAgentScript::engage() {
    noteFirstSight();
    if (object().distanceTo(*targetPlayer) >= visibilityDistance) {
        GoToTarget(targetPlayer);
    } else if (std::exchange(isOnPursuit, false)) {
        Stop();
    }
    targetLastKnownPosition = targetPlayer;
    faceTarget();
    if (noAttacking) return;
    if (isInReach()) isSlideAttacking = false;
    if (!MelleeAttack()) SlideAttack();
}

bool SamuraiAgentScript::isInReach() const {
    return targetDistance <= reach;
}

void SamuraiAgentScript::SlideAttack() {
    if (slideAttackTrigger) dash();
    if (isSlideAttacking) return;
    perform({.clip = ANIM_ATTACK1POSE, .speed = 0.2f});
    isSlideAttacking = true;
    after(poseSeconds, [this] { slideAttackTrigger = true; });
}

void SamuraiAgentScript::dash() {
    agent->speed = dashSpeed;
    agent->autoBraking = false;
    headFor(targetPlayer->position());
    if (object().distanceTo(*targetPlayer) > slashReach) return;

    agent->stop();
    log::info("SlideStreamAttack STOP");
    agent->speed = walkSpeed;
    agent->autoBraking = true;
    isSlideAttacking = slideAttackTrigger = false;
    perform({.clip = ANIM_ATTACK1, .speed = 1, .fade = 0.1f});
    targetPlayer->send(hits::meleeStrong, slashDamage);
}

void SamuraiAgentScript::showPace(float speed) {
    if (!isSlideAttacking) SwingingCreature::showPace(speed);
}

void SamuraiAgentScript::IdleAnim() {
    if (!isSlideAttacking) SwingingCreature::IdleAnim();
}

void SamuraiAgentScript::LookAnim() {
    SwingingCreature::standStill();
    silence();
}

// He has no death clip: whatever he was doing runs to its end.
void SamuraiAgentScript::DeadAnim(float) {
    clips.setWrapMode(WrapMode::once);
}

}  // namespace zel
