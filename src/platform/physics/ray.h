#pragma once

#include "platform/physics/shape.h"

namespace zel::physics {

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of unit length.
    float reach;

    Vec3 at(float distance) const { return origin + direction * distance; }
};

struct Entry {
    float distance;
    Vec3 normal;
};

/// Where the ray enters the shape. Nothing if it starts inside.
std::optional<Entry> enter(const Ray& ray, const Shape& shape);

}  // namespace zel::physics
