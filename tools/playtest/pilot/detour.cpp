/*
 * Steers a walker round live tanks and picks a place to shoot at a tank's parts from. Both answers
 * come from where things are at the moment of the call and nothing is kept, so a caller has to ask
 * again as tanks move.
 */
#include "playtest/pilot/detour.h"

#include "ai/vehicles/tank.h"

namespace zel::playtest::detour {
namespace {

// Metres from the middle of a tank of scale 1.
constexpr float clearance = 3.8f;
// More than the clearance, and scaled like it, so the vantage lies outside the circle that a
// heading is bent round.
constexpr float vantageDistance = 5.5f;

constexpr float lookAhead = 9;

}  // namespace

float headingRoundTanks(Vec3 from, Vec3 to) {
    const Vec3 way = flattened(to - from);
    const float heading = headingOf(way);
    for (const Ref<Object>& root : scene::roots()) {
        const Vec3 toRoot = flattened(root->position() - from);
        const float gap = length(toRoot);
        if (gap > lookAhead || gap > length(way) + clearance) continue;
        const Ref<Tank> tank = root->get<Tank>();
        if (!tank || !tank->isLive() || tank->isWrecked()) continue;

        // A goal close to the tank narrows the circle, and one inside it is the tank itself.
        const float radius = std::min(clearance * root->scale().x, length(toRoot - way));
        // Half the angle the circle fills as seen from here. A radius of 3.8 at a gap of 7.6 gives
        // 30 degrees; inside the circle the ratio is held at 1, which gives 90.
        const float halfWidth = degrees(std::asin(std::min(1.0f, radius / gap)));
        const float offset = deltaAngle(headingOf(toRoot), heading);
        const bool isGoalInFront = dot(way, toRoot - way) >= 0;
        // Passes on the side the way already leans to: 10 degrees off the tank's middle becomes 30
        // on that same side. The first tank in the way decides, and later roots are not looked at.
        if (std::abs(offset) < halfWidth && !isGoalInFront) return headingOf(toRoot) + std::copysign(halfWidth, offset);
    }
    return heading;
}

// A part less than a metre from the root's middle on the ground shows no clear side, so it gets no
// vantage.
std::optional<Vec3> vantageOn(Object& target) {
    const Object& root = target.root();
    const Vec3 side = flattened(target.position() - root.position());
    if (!root.get<Tank>() || length(side) < 1) return std::nullopt;
    return root.position() + normalized(side) * vantageDistance * root.scale().x;
}

}  // namespace zel::playtest::detour
