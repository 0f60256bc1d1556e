/*
 * Gives the second tank agent its sight test, its fixed approach and its hold over the target's
 * navigation agent. Destinations are worked out afresh on each call, so they follow a moving goal,
 * and are kept within the field. The agent of the held target is remembered so that it can be
 * stopped when the target changes or the tank stalls.
 */
#include "ai/vehicles/truck_system_script.h"

namespace zel {
namespace {

constexpr float duelStop = 1;
constexpr float standOff = 10;

/// A coordinate beyond the field's edge is brought well inside it.
float keptOnField(float coordinate) {
    constexpr float edge = 58;
    constexpr float inside = 50;
    // Works on one axis at a time and keeps the sign: 60 becomes 50, -70 becomes -50, and 58
    // stays.
    return std::abs(coordinate) > edge ? std::copysign(inside, coordinate) : coordinate;
}

}  // namespace

void TruckSystemScript::describe(Type<TruckSystemScript>& type) {
    type.inherit<Tank>();
    type.shared("playerSeenCount", playerSeenCount);
}

bool TruckSystemScript::isTargetOnSight(const Object& target) {
    const std::optional<float> gap = vehicles::glanceAt(eye, target, targetTagName);
    // A failed glance leaves the last known distance in place.
    if (gap) targetDistance = *gap;
    return gap.has_value();
}

Vec3 TruckSystemScript::destinationFor(const Ref<Object>& goal, bool isOutOfSight) {
    const Goal kind = kindOf(goal);
    if (kind != Goal::noise) agent->stoppingDistance = kind == Goal::tank ? duelStop : standOff;
    Vec3 point = goal->position();
    const Vec3 side{posXChar, 0, posZChar};
    // The offset applies only in sight; otherwise the tank heads for the goal itself. With a
    // posXChar of -10, a tank at x 45 is approached at 25, and any other target at 35.
    if (!isOutOfSight && kind == Goal::tank) point += side * 2.0f;
    if (!isOutOfSight && kind == Goal::other) point += side;
    return {keptOnField(point.x), point.y, keptOnField(point.z)};
}

void TruckSystemScript::onTargetHeld() {
    if (targetPlayer != currentTargetPlayer) {
        // Must come before targetAgent is replaced below, as it still refers to the previous
        // target's agent.
        haltTargetAgent();
        currentTargetPlayer = targetPlayer;
    }
    if (senses::isDead(*targetPlayer)) return;
    targetAgent = targetPlayer->get<NavAgent>();
    if (targetAgent) targetAgent->updatePosition = targetAgent->updateRotation = true;
}

void TruckSystemScript::haltTargetAgent() const {
    if (targetAgent && targetAgent->isEnabled()) targetAgent->stop();
}

}  // namespace zel
