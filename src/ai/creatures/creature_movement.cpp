/*
 * Sends a creature to a point over its navigation agent and picks the clip that fits its pace.
 * GoToTarget lets prepareToWalk veto the walk, sets the destination, shows the agent's real
 * velocity and then reports on arrival. lunge and walkGently work on the same agent settings: the
 * second puts back acceleration and braking, but leaves the speed alone.
 */
#include "ai/creatures/creature_agent.h"

namespace zel {

namespace {

constexpr int searchSpread = 9;  ///< Metres round a noise.
constexpr float gentleAcceleration = 8;
constexpr float lungeAcceleration = 20;
constexpr float lungeSpeed = 20;

}  // namespace

bool CreatureAgent::GoToTarget(const Ref<Object>& point) {
    if (!point || !prepareToWalk(*point)) return false;
    const bool isSearch = traits.searchesRoundNoise && point->tag() == tags::soundFlag;
    if (!headFor(isSearch ? senses::scatter(point->position(), searchSpread) : point->position())) return false;
    showPace(length(agent->velocity()));
    // A bulky one stops too far off ever to come within the usual reach.
    return reportArrival(std::max(traits.arrivalReach, agent->stoppingDistance));
}

// With the default threshold of 2.5, a speed of 3 runs and 1.8 walks with the clip at its full
// rate of 1. The pastime needs a speed of exactly 0; a creature that merely creeps gets the idle
// clip.
void CreatureAgent::showPace(float speed) {
    if (speed > traits.gaits.runsAbove) {
        RunningAnim();
    } else if (speed > slowestWalk) {
        WalkingAnim(std::min(speed, 1.0f));
    } else if (speed == 0 && !traits.gaits.pastime.empty() && patrolWaitCount <= traits.gaits.pastimeFromWait) {
        standStill();
    } else {
        IdleAnim();
    }
}

void CreatureAgent::RunningAnim() {
    loop(traits.gaits.run, traits.gaits.runClipSpeed);
}

void CreatureAgent::WalkingAnim(float slowdown) {
    loop(traits.gaits.walk, slowdown);
}

void CreatureAgent::IdleAnim() {
    clips.fadeToLoop(traits.gaits.idle);
}

void CreatureAgent::standStill() {
    clips.fadeToLoop(traits.gaits.pastime);
}

void CreatureAgent::loop(std::string_view clip, float speed) const {
    // Set at each call because a clip keeps its last speed: where walk and run share one clip, the
    // walk would inherit the running rate.
    clips.setSpeed(clip, speed);
    clips.fadeToLoop(clip);
}

void CreatureAgent::face(Vec3 point) {
    // The point is brought to the creature's own height, so that it turns without tilting.
    object().lookAt({point.x, position().y, point.z});
}

void CreatureAgent::lunge() {
    agent->acceleration = lungeAcceleration;
    agent->speed = lungeSpeed;
    agent->autoBraking = false;
    headFor(targetPlayer->position());
}

void CreatureAgent::walkGently() {
    agent->acceleration = gentleAcceleration;
    agent->autoBraking = true;
}

}  // namespace zel
