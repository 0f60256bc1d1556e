/*
 * Sets up the demon: its traits, its pair of blows, and the footsteps and growls laid over the
 * common movement clips. The tables go to SwingingCreature in the constructor, and the overrides
 * here answer for reach, sounds and effects. RunningAnim and WalkingAnim call the inherited
 * version for the clip and then tread for the sound.
 */
#include "ai/creatures/demon.h"

#include "player/life/hit_messages.h"
#include "player/noise/player_sfx_script.h"
#include "world/sounds.h"

namespace zel {

namespace {

constexpr std::string_view ANIM_IDLE = "Idle01";
constexpr std::string_view ANIM_DAMAGE1 = "Hit01";

constexpr float reach = 1.3f;
constexpr float runningStepDelay = 0.12f;
constexpr float walkingStepDelay = 0.33f;

// Built in a lambda because it starts from keenEyedTraits and then changes fields, while the
// finished table is const.
const CreatureTraits demonTraits = [] {
    CreatureTraits traits = keenEyedTraits();
    traits.canBeAlly = true;
    traits.leavesDeadEnemies = true;
    traits.forgetsTurncoats = true;
    traits.marksFirstSight = true;
    // showPace runs only above the threshold, so justUnder makes a speed of exactly 2.5 count as
    // running. The pastime needs a patrolWaitCount of 20 or less.
    traits.gaits = {.idle = ANIM_IDLE,
                    .walk = "Walk01",
                    .run = "Run01",
                    .runClipSpeed = 0.7f,
                    .runsAbove = justUnder(2.5f),
                    .pastime = "Scream01",
                    .pastimeFromWait = 20};
    // Having no clip, it queues the idle loop behind whatever is playing, so a melee hit does not
    // break off an attack. The bullet cues are left out below and therefore do nothing.
    const Cue shrug{.then = ANIM_IDLE, .thenLoops = true};
    traits.reactions = {
        .cannon = {.clip = ANIM_DAMAGE1, .speed = 1},
        .melee = shrug,
        .meleeStrong = shrug,
        .emp = {.clip = ANIM_DAMAGE1, .restarts = true},
        .dead = {.clip = "Die01"},
    };
    return traits;
}();

const SwingCycle blows{
    .melleAttValue = 20,
    .recovery = 10,
    .first = {.cue = {.clip = "Attack01", .speed = 1.4f, .fade = 0.3f}, .message = hits::meleeStrong, .damage = 70},
    .second = {.cue = {.clip = "Attack02", .speed = 1.2f, .fade = 0.3f}, .message = hits::cannon, .damage = 120},
};

}  // namespace

DemonAgentScript::DemonAgentScript() : SwingingCreature(demonTraits, blows, playerSeenCount) {
    // Bounds the cone test in isOnFieldOfView; the sight ray takes sightRange, 40, from the traits
    // instead.
    visibilityDistance = 20;
}

void DemonAgentScript::describe(Type<DemonAgentScript>& type) {
    type.inherit<SwingingCreature>();
    type.field("walkSpeed", &DemonAgentScript::walkSpeed);
    type.field("growlSound", &DemonAgentScript::growlSound);
    type.field("attackSound", &DemonAgentScript::attackSound);
    type.field("meleeHit3", &DemonAgentScript::meleeHit3);
    type.field("metalHitEffectPrefab", &DemonAgentScript::metalHitEffectPrefab);
    type.shared("playerSeenCount", playerSeenCount);
    type.message(reactions::freeze, &DemonAgentScript::EMPHitAnim);
    type.message(reactions::backToIdle, &DemonAgentScript::IdleAnim);
}

bool DemonAgentScript::isInReach() const {
    return targetDistance < reach;
}

void DemonAgentScript::onSwing() {
    if (const auto source = sounds::audibleSource(object())) source->pause();
    say(attackSound);
}

Ref<Object> DemonAgentScript::hitEffect() const {
    return targetPlayer->layer() == layers::suit ? metalHitEffectPrefab : meleeHitEffectPrefab;
}

void DemonAgentScript::RunningAnim() {
    // Leaves a run in progress alone, while the footsteps below are asked for in either case.
    if (!clips.isPlaying(traits.gaits.run)) SwingingCreature::RunningAnim();
    tread(runningStepDelay);
}

void DemonAgentScript::WalkingAnim(float slowdown) {
    SwingingCreature::WalkingAnim(slowdown);
    tread(walkingStepDelay);
}

void DemonAgentScript::IdleAnim() {
    // Returning here means the growl is tried only on entering the idle clip, not throughout it.
    if (clips.isPlaying(ANIM_IDLE)) return;
    SwingingCreature::IdleAnim();
    playIdleGrowl(growlSound);
}

void DemonAgentScript::tread(float delay) const {
    if (const auto feet = get<PlayerSFXScript>()) feet->PlayAIFootStep(delay);
}

}  // namespace zel
