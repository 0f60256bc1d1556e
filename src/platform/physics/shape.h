#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/bullet_maths.h"
#include "platform/physics/form.h"

namespace zel::physics {

class ShapeTree;

/// A live collider as it stood when it was last refreshed.
struct Shape {
    explicit Shape(Collider& source) : collider(source), serial(source.serial()) {}

    /// Takes over the collider's measures and its object's pose.
    void readCollider();
    /// Touches nothing, and is met only by rays that ask for its layer.
    bool isCameraVolume() const { return collider->object().layer() == layers::cameraVolumes; }
    /// Stops bodies.
    bool isSolid() const { return geometry && !isTrigger && !isCameraVolume(); }
    bool isIn(LayerMask mask) const { return (maskOf(collider->object().layer()) & mask) != 0; }

    Ref<Collider> collider;
    std::uint64_t serial;
    Form form;
    std::shared_ptr<btCollisionShape> geometry;  ///< Null while scaled to nothing.
    btTransform pose = btTransform::getIdentity();
    btDbvtVolume bounds;
    bool isTrigger = false;

    Object* carrier = nullptr;    ///< The nearest object, from its own up, with a rigid body or a controller.
    DynamicBody* body = nullptr;  ///< Set while forces move it.
    btDbvtNode* leaf = nullptr;
    ShapeTree* filedIn = nullptr;  ///< The tree that holds the leaf.
    bool isStale = false;
    std::uint64_t revision = 0;  ///< Differs after each refresh.
};

inline btDbvtVolume expanded(btDbvtVolume volume, float margin) {
    volume.Expand({margin, margin, margin});
    return volume;
}

inline btDbvtVolume boundsOf(const btCollisionShape& geometry, const btTransform& pose) {
    btVector3 low;
    btVector3 high;
    geometry.getAabb(pose, low, high);
    return btDbvtVolume::FromMM(low, high);
}

}  // namespace zel::physics
