#pragma once

#include <limits>
#include <optional>

#include "platform/scene.h"

namespace zel {

/// One bit for each layer.
using LayerMask = int;

constexpr LayerMask maskOf(int layer) {
    return 1 << layer;
}

/// A shape on an object. It follows the object's pose and scale, and is switched with `setEnabled`.
class Collider : public Component {
public:
    static void describe(Type<Collider>& type);

    bool isTrigger() const;
    void setTrigger(bool on);
    Vec3 center() const;
    void setCenter(Vec3 center);
};

class BoxCollider final : public Collider {
public:
    static void describe(Type<BoxCollider>& type);

    Vec3 size() const;
    void setSize(Vec3 size);
};

class SphereCollider final : public Collider {
public:
    static void describe(Type<SphereCollider>& type);

    float radius() const;
    void setRadius(float radius);
};

class CapsuleCollider : public Collider {
public:
    static void describe(Type<CapsuleCollider>& type);

    float radius() const;
    float height() const;
    void setHeight(float height);
};

/// Triangles in an object's own space, three indices each.
struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
};

/// For scenery: it collides, but is never moved by forces.
class MeshCollider final : public Collider {
public:
    void setMesh(std::shared_ptr<const TriangleMesh> mesh);
};

/// A capsule moved by game code. It slides along walls, pushes light bodies and applies no gravity.
class CharacterController final : public CapsuleCollider {
public:
    static void describe(Type<CharacterController>& type);

    void move(Vec3 displacement);
};

/// Makes one body of the shapes on and below its object. A kinematic one is moved by its pose and only reports.
class RigidBody final : public Component {
public:
    static void describe(Type<RigidBody>& type);

    bool isKinematic() const;
    void setKinematic(bool on);
    void setMass(float kilograms);
    void setUseGravity(bool on);
    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    /// Newtons, for one step.
    void addForce(Vec3 force);
    void addForceAtPosition(Vec3 force, Vec3 point);
};

struct Contact {
    Ref<Collider> other;
    Vec3 point;
    Vec3 normal;
    Vec3 relativeVelocity;
};

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    /// The shape's own object, not its root.
    Object& object() const { return collider->object(); }
};

struct RayOptions {
    float maxDistance = std::numeric_limits<float>::infinity();
    LayerMask mask = ~maskOf(layers::ignoreRays);
    const Object* excludedRoot = nullptr;
};

namespace physics {

/// The nearest shape, triggers included, except one that the ray starts inside.
std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, const RayOptions& options = {});
std::optional<RayHit> linecast(Vec3 from, Vec3 to, RayOptions options = {});
std::vector<Ref<Collider>> overlapSphere(Vec3 center, float radius, LayerMask mask = ~0);

}  // namespace physics
}  // namespace zel
