#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "platform/physics/shape.h"

namespace zel::physics {

/// A convex shape tried out at a pose.
struct Probe {
    const btConvexShape& geometry;
    btTransform pose;
};

inline Probe probeOf(const Shape& convex) {
    return {static_cast<const btConvexShape&>(*convex.geometry), convex.pose};
}

struct Touch {
    Vec3 point;   ///< On the other shape.
    Vec3 normal;  ///< The way out for the probe.
    float gap;    ///< Negative where they overlap.
};

using Triangle = std::array<btVector3, 3>;

/// Where the probe comes within `reach` of the shape: at most once for a convex one, once a triangle for a mesh.
std::vector<Touch> touches(const Probe& probe, const Shape& shape, float reach);

/// Cheaper than `touches`. Of a mesh, `witness` is tried first and is left at a triangle that overlaps, which spares
/// a large volume the search through all the scenery in it.
bool overlaps(const Probe& probe, const Shape& shape, std::optional<Triangle>& witness);

}  // namespace zel::physics
