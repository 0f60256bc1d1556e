/*
 * Gives the commander his clips and makes distance decide his pace. He has no melee attack of his
 * own, so with a target in sight the inherited pursuit keeps sending him towards it. His clip
 * changes go through one helper, whose result tells whether a run has just begun and a shout is
 * due.
 */
#include "ai/creatures/commander.h"

namespace zel {

namespace {

constexpr std::string_view ANIM_IDLE = "Idle";

constexpr float runsBeyond = 6;  ///< Metres left to go.
constexpr float footingOffset = -0.04f;
constexpr float shoutDelay = 1;

// The base keeps a reference to these traits and no copy, so they must outlive every commander.
const CreatureTraits commanderTraits{
    .sightRange = longSight,
    .gaits = {.idle = ANIM_IDLE,
              .walk = "Walk",
              .run = "Run",
              .runClipSpeed = 2,
              .pastime = "IdleAction",
              .pastimeFromWait = 70},
    .reactions = usualReactions(ANIM_IDLE, ANIM_IDLE, ANIM_IDLE, ANIM_IDLE),
};

}  // namespace

AI_CommanderScript::AI_CommanderScript() : CreatureAgent(commanderTraits, playerSeenCount) {}

void AI_CommanderScript::describe(Type<AI_CommanderScript>& type) {
    type.inherit<CreatureAgent>();
    type.field("screamSound", &AI_CommanderScript::screamSound);
    type.shared("playerSeenCount", playerSeenCount);
    type.message("MeleeAttack1Anim", &AI_CommanderScript::ignoreEvent);
    type.message("MeleeAttack2Anim", &AI_CommanderScript::ignoreEvent);
}

bool AI_CommanderScript::prepareToWalk(const Object&) {
    walkGently();
    agent->baseOffset = footingOffset;
    return true;
}

void AI_CommanderScript::showPace(float speed) {
    CreatureAgent::showPace(speed);
    // Comes after the base call so that this choice of speed stands. With 7 metres left he runs;
    // at exactly 6 he walks.
    agent->speed = agent->remainingDistance() > runsBeyond ? runSpeed : walkSpeed;
}

void AI_CommanderScript::RunningAnim() {
    // The shout hangs on a real change of clip; otherwise each step of a run would queue another.
    if (changeTo(traits.gaits.run, traits.gaits.runClipSpeed, 0.7f)) BarkSound(shoutDelay);
}

void AI_CommanderScript::WalkingAnim(float) {
    changeTo(traits.gaits.walk, 1, 0.7f);
}

void AI_CommanderScript::IdleAnim() {
    changeTo(ANIM_IDLE, 0.4f, 0.3f);
}

void AI_CommanderScript::IdleActionAnim() {
    changeTo(traits.gaits.pastime, 0.4f, 0.4f);
}

bool AI_CommanderScript::changeTo(std::string_view clip, float speed, float fade) const {
    if (clips.isPlaying(clip)) return false;
    clips.setSpeed(clip, speed);
    clips.fadeToOnce(clip, fade);
    // Set after the fade, so that looping is the mode the clip is left with.
    get<Animation>()->setWrapMode(clip, WrapMode::loop);
    return true;
}

void AI_CommanderScript::BarkSound(float seconds) {
    after(seconds, [this] { say(screamSound, 2); });
}

}  // namespace zel
