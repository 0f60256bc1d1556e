#pragma once

#include "platform/navigation.h"

namespace zel::navigation {

/// The upright box round an obstacle.
struct Footprint {
    static Footprint of(const NavObstacle& obstacle);

    /// Its lower corners in order round it, pushed out by `margin`.
    std::array<Vec3, 4> corners(float margin) const;
    /// How far its corners are from those of the other, at most.
    float distanceTo(const Footprint& other) const;
    bool isEmpty() const;

    Vec3 center;
    Quat heading;
    Vec3 halfSize;
};

}  // namespace zel::navigation
