/*
 * Works out how far one agent should veer and be shifted so that it neither runs into its
 * neighbours nor overlaps them. The constructor sorts a snapshot of the agents by x; avoidanceFor
 * then scans the slice of it round one agent and adds up what swerveRound and pushFrom give for
 * each neighbour. No agent is moved here: the sums come back as an Avoidance.
 */
#include "platform/navigation/crowd.h"

#include <algorithm>

namespace zel::navigation {
namespace {

constexpr float lookAhead = 1.5f;
constexpr float floorDistance = 1.6f;  ///< Agents further apart in height do not meet.
constexpr float passingRoom = 0.1f;
constexpr float hardestSwerve = 1.5f;
/// Both of two agents that meet almost head on keep to their right.
constexpr float rightBias = 0.05f;

bool standsOnGoal(const Presence& other, const Intent& intent) {
    return intent.direction != Vec3{0} && length(flattened(other.position - intent.goal)) < other.radius;
}

// Two agents of radius 0.35 need a room of 0.8. With the other 2 m straight ahead, needed is 0.8 /
// (2 - 0.4) = 0.5 and urgency is 1 - 1.2 / 1.5 = 0.2, which gives a swerve of 0.1 to the right.
float swerveRound(const Presence& self, const Presence& other, const Intent& intent) {
    const Vec3 offset = flattened(other.position - self.position);
    const float ahead = dot(offset, intent.direction);
    const float aside = dot(offset, cross(axisUp, intent.direction));
    const float room = self.radius + other.radius + passingRoom;
    const bool isPullingAway = dot(other.velocity, intent.direction) > length(self.velocity);
    if (ahead <= 0 || ahead > intent.distanceToGo + room || std::abs(aside) > room || isPullingAway) return 0;
    const float urgency = clamp01(1 - (length(offset) - room) / lookAhead);
    const float needed = (room - std::abs(aside)) / std::max(ahead - room / 2, passingRoom);
    return (aside > rightBias ? -needed : needed) * urgency;
}

// Shares out the overlap by the square of the radius: against a yielding agent of radius 0.7, one
// of 0.35 takes 0.49 / 0.6125 = 0.8 of it. If the other does not yield, it takes all. On one spot,
// order sends the two in opposite directions.
Vec3 pushFrom(const Presence& self, const Presence& other, float spacing) {
    const Vec3 offset = flattened(self.position - other.position);
    const float overlap = spacing - length(offset);
    if (overlap <= 0) return Vec3{0};
    const Vec3 away =
        length(offset) > 0.001f ? normalized(offset) : axisRight * (self.order < other.order ? -1.0f : 1.0f);
    const float ownWeight = self.radius * self.radius;
    const float otherWeight = other.radius * other.radius;
    return away * overlap * (other.yields ? otherWeight / (ownWeight + otherWeight) : 1);
}

}  // namespace

Crowd::Crowd(std::vector<Presence> agents) : byX(std::move(agents)) {
    // The binary search in avoidanceFor relies on the order by x.
    std::ranges::sort(byX, {}, [](const Presence& agent) { return std::pair(agent.position.x, agent.order); });
    for (const Presence& agent : byX) largestRadius = std::max(largestRadius, agent.radius);
}

Avoidance Crowd::avoidanceFor(const Presence& self, const Intent& intent) const {
    const float range = self.radius + largestRadius + lookAhead;
    const auto xOf = [](const Presence& agent) { return agent.position.x; };
    Avoidance result;
    for (auto other = std::ranges::lower_bound(byX, self.position.x - range, {}, xOf);
         other != byX.end() && other->position.x < self.position.x + range; ++other) {
        const Vec3 offset = glm::abs(other->position - self.position);
        if (other->order == self.order || offset.z > range || offset.y > floorDistance) continue;

        const float spacing = self.radius + other->radius;
        // With a stopping distance of 0.5 and radii of 0.35, the spacing shrinks from 0.7 to 0.4,
        // so the push ends before the agent is held short of its goal.
        if (standsOnGoal(*other, intent) && intent.stoppingDistance > 0) {
            // Its quarry: however bulky the two are, it must be able to arrive.
            result.push += pushFrom(self, *other, std::min(spacing, intent.stoppingDistance - passingRoom));
        } else if (!intent.isSqueezing) {
            result.swerve += swerveRound(self, *other, intent);
            result.push += pushFrom(self, *other, spacing);
        }
    }
    result.swerve = std::clamp(result.swerve, -hardestSwerve, hardestSwerve);
    return result;
}

}  // namespace zel::navigation
