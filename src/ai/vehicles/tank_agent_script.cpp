/*
 * Makes the choices the shared tank code leaves open: what counts as seen, where to drive and when
 * to change targets. A successful look stores targetDistance, which later sets the fuse of a
 * shell. The approach point and the target are both reconsidered on timers that advance only when
 * their hooks run.
 */
#include "ai/vehicles/tank_agent_script.h"

namespace zel {
namespace {

constexpr float renewalSeconds = 4;
constexpr float repickSeconds = 2;
constexpr float closeStop = 1;
constexpr float revealingDistance = 4;
constexpr float barrelLift = 5;

}  // namespace

void TankAgentScript::describe(Type<TankAgentScript>& type) {
    type.inherit<Tank>();
    type.field("ignoreIsAttacked", &TankAgentScript::ignoreIsAttacked);
    type.field("metalHitEffect", &TankAgentScript::metalHitEffect);
    type.field("standOff", &TankAgentScript::standOff);
    type.field("duelSpread", &TankAgentScript::duelSpread);
    type.shared("playerSeenCount", playerSeenCount);
}

// Nobody hunts a parked tank.
void TankAgentScript::onLateFrame() {
    // Only "Untagged" is replaced, so a tank tagged as an ally keeps its tag.
    if (isRunning && object().tag() == "Untagged") object().setTag(std::string(tags::body));
}

// Judges the root tag of the first thing the ray meets, so cover blocks the view. On failure
// targetDistance keeps its last value.
bool TankAgentScript::isTargetOnSight(const Object& target) {
    if (senses::isDecoy(target)) {
        soundAllertLevel = 0;
        return false;
    }
    const std::optional<RayHit> hit = eye.look(senses::aimPoint(target), visibilityDistance);
    if (!hit) return false;
    const std::string& tag = hit->object().root().tag();
    if (tag != targetTagName && tag != (targetTagName == tags::player ? tags::playerHead : tags::head)) return false;
    targetDistance = hit->distance;
    return true;
}

bool TankAgentScript::isCamouflaged(const Object& candidate) const {
    return senses::staysHidden(candidate, position(), revealingDistance);
}

Vec3 TankAgentScript::destinationFor(const Ref<Object>& goal, bool /*isOutOfSight*/) {
    timer_renewRandomPosition += time::delta();
    // Between picks the old point is returned even if the goal has moved; a new goal is answered
    // at once.
    if (goal != approached || timer_renewRandomPosition >= renewalSeconds) {
        timer_renewRandomPosition = 0;
        approached = goal;
        targetRandomPosition = pickApproach(goal);
    }
    return targetRandomPosition;
}

// Offsets x and z only, so the point keeps the goal's height. A noise is approached exactly and
// leaves stoppingDistance as it was. With a duelSpread of 6, a point near a tank lies at most 6 to
// either side on each axis.
Vec3 TankAgentScript::pickApproach(const Ref<Object>& goal) {
    Random& random = gameRandom();
    Vec3 point = goal->position();
    switch (kindOf(goal)) {
        case Goal::noise: break;
        case Goal::patrolPoint: agent->stoppingDistance = closeStop; break;
        case Goal::tank: {
            agent->stoppingDistance = closeStop;
            const Vec2 spread = duelSpread > 0 ? Vec2{duelSpread} : Vec2{2 * posXChar, 2 * posZChar};
            point.x += random.range(-spread.x, spread.x);
            point.z += random.range(-spread.y, spread.y);
            break;
        }
        case Goal::other:
            agent->stoppingDistance = standOff;
            point.x += static_cast<float>(random.rangeInt(-1, 2)) * posXChar;
            point.z += static_cast<float>(random.rangeInt(-1, 2)) * posZChar;
            break;
    }
    return point;
}

void TankAgentScript::pitchBarrel(Vec3 aim) {
    // Turns the muzzle's parent, not the muzzle. This is for show: fireShell places the shell by
    // the target's position.
    cannonPoint->parent()->lookAt(aim + axisUp * barrelLift);
}

void TankAgentScript::onDriven() {
    timer_updateClosestTarget += time::delta();
    if (timer_updateClosestTarget < repickSeconds) return;
    // Restarts even when nobody is visible; the old target is then kept for another two seconds.
    timer_updateClosestTarget = 0;
    if (const Ref<Object> visible = FindClosestVisibleTarget()) targetPlayer = visible;
}

void TankAgentScript::onCannonStep() {
    // A target can lose its tag during a burst. Dropping it here makes pursue choose afresh.
    if (targetPlayer && targetPlayer->tag() != targetTagName) targetPlayer.reset();
}

}  // namespace zel
