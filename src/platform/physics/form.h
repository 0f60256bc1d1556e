#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "platform/physics.h"

namespace zel::physics {

/// What a collider measures once its object's scale is applied.
struct Form {
    enum class Kind { none, box, capsule, mesh };

    static Form box(Vec3 halfSize);
    /// A sphere is a capsule of no length.
    static Form capsule(float radius, float halfLength, int axis);
    static Form mesh(std::shared_ptr<const TriangleMesh> triangles, Vec3 scale);

    bool isConvex() const { return kind == Kind::box || kind == Kind::capsule; }
    bool operator==(const Form&) const = default;
    /// Null for `Kind::none`.
    std::shared_ptr<btCollisionShape> build() const;

    Kind kind = Kind::none;
    Vec3 extent{0};  ///< Half a box's size, the centre of a capsule's upper cap, or a mesh's scale.
    float radius = 0;
    std::shared_ptr<const TriangleMesh> triangles;
};

}  // namespace zel::physics
