/*
 * Reduces an obstacle, however it is turned, to an upright box with a heading, and compares such
 * boxes by their lower corners.
 */
#include "platform/navigation/footprint.h"

namespace zel::navigation {

Footprint Footprint::of(const NavObstacle& obstacle) {
    const Object& object = obstacle.object();
    // A box that has fallen over takes its heading from whichever of these axes is still the more level.
    const Vec3 level = std::abs(object.forward().y) <= std::abs(object.right().y) ? object.forward() : object.right();
    const Quat heading = fromYaw(headingOf(level));
    const glm::mat3 axes = glm::mat3_cast(glm::inverse(heading) * object.rotation());
    const Vec3 half = obstacle.size * object.scale() / 2.0f;
    // Each turned half axis adds its reach along x, y and z. A box of 1 x 2 x 1 tipped sideways by
    // 90° gets the half size 1, 0.5, 0.5. The absolute values also take care of negative scales.
    return {object.toWorld(obstacle.center), heading,
            glm::abs(axes[0] * half.x) + glm::abs(axes[1] * half.y) + glm::abs(axes[2] * half.z)};
}

std::array<Vec3, 4> Footprint::corners(float margin) const {
    const auto corner = [&](float x, float z) {
        return center + heading * Vec3{x * (halfSize.x + margin), -halfSize.y, z * (halfSize.z + margin)};
    };
    return {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
}

// Corners are paired by index, so a square box counts as moved after a quarter turn, although its
// outline is the same.
float Footprint::distanceTo(const Footprint& other) const {
    const auto own = corners(0);
    const auto theirs = other.corners(0);
    float farthest = 0;
    for (std::size_t index = 0; index < own.size(); ++index) {
        farthest = std::max(farthest, distance(own[index], theirs[index]));
    }
    return farthest;
}

bool Footprint::isEmpty() const {
    return halfSize == Vec3{0} || !isFinite(center + halfSize);
}

}  // namespace zel::navigation
