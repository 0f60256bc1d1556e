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

class Run;

namespace physics {
struct Form;
struct Shape;
class DynamicBody;
}  // namespace physics

/// A shape on an object. It follows the object's pose and scale, and is switched with `setEnabled`.
class Collider : public Component {
public:
    static void describe(Type<Collider>& type);

    bool isTrigger() const { return trigger; }
    void setTrigger(bool on);
    Vec3 center() const { return localCenter; }
    void setCenter(Vec3 center);

protected:
    void onEnable() override;
    void onDisable() override;
    void onMoved() override { markChanged(); }
    void markChanged();

    physics::Shape* shape = nullptr;  ///< While live.

private:
    friend struct physics::Shape;

    virtual physics::Form formAt(Vec3 scale) const = 0;

    bool trigger = false;
    Vec3 localCenter{0};
};

class BoxCollider final : public Collider {
public:
    static void describe(Type<BoxCollider>& type);

    Vec3 size() const { return localSize; }
    void setSize(Vec3 size);

private:
    physics::Form formAt(Vec3 scale) const override;

    Vec3 localSize{1};
};

class SphereCollider final : public Collider {
public:
    static void describe(Type<SphereCollider>& type);

    float radius() const { return localRadius; }
    void setRadius(float radius);

private:
    physics::Form formAt(Vec3 scale) const override;

    float localRadius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    static void describe(Type<CapsuleCollider>& type);

    float radius() const { return localRadius; }
    void setRadius(float radius);
    /// From tip to tip. Under twice the radius, the shape is a sphere.
    float height() const { return localHeight; }
    void setHeight(float height);

private:
    enum class Axis { x, y, z };
    friend constexpr std::array<std::string_view, 3> enumNames(Axis) { return {"x", "y", "z"}; }

    physics::Form formAt(Vec3 scale) const override;

    float localRadius = 0.5f;
    float localHeight = 2;
    Axis axis = Axis::y;
};

/// Triangles in an object's own space, three indices each.
struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
};

/// For scenery: it collides, from either side of a triangle, but is never moved by forces.
class MeshCollider final : public Collider {
public:
    static void describe(Type<MeshCollider>& type);

    void setMesh(std::shared_ptr<const TriangleMesh> mesh);

private:
    physics::Form formAt(Vec3 scale) const override;

    std::shared_ptr<const TriangleMesh> triangles;
};

/// A capsule moved by game code. It slides along walls, pushes light bodies and applies no gravity.
class CharacterController final : public CapsuleCollider {
public:
    static void describe(Type<CharacterController>& type);

    float stepHeight = 0.4f;  ///< Metres, whatever the object's scale. Lower edges are climbed.

    /// Does nothing while the controller is switched off.
    void move(Vec3 displacement);

private:
    void onEnable() override;
    void onDisable() override;
};

/// Makes one body of the shapes on and below its object. A kinematic one is moved by its pose and only reports.
class RigidBody final : public Component {
public:
    static void describe(Type<RigidBody>& type);

    bool isKinematic() const { return kinematic; }
    void setKinematic(bool on);
    float mass() const { return kilograms; }
    void setMass(float mass);
    bool usesGravity() const { return useGravity; }
    void setUseGravity(bool on);
    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    /// Newtons, for one step.
    void addForce(Vec3 force);
    void addForceAtPosition(Vec3 force, Vec3 point);

private:
    friend class physics::DynamicBody;

    void onEnable() override;
    void onDisable() override;
    bool accepts(Vec3 vector) const;

    bool kinematic = false;
    float kilograms = 1;
    bool useGravity = true;
    float drag = 0;  ///< The speed falls by a factor of e in 1 / drag seconds.
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    physics::DynamicBody* dynamic = nullptr;  ///< While live and not kinematic.
};

struct Contact {
    Ref<Collider> other;
    Vec3 point;
    Vec3 normal;            ///< Away from the other shape.
    Vec3 relativeVelocity;  ///< The other's less one's own, before the impact. Only forces give a body velocity.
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
    LayerMask mask = ~(maskOf(layers::ignoreRays) | maskOf(layers::cameraVolumes));
    const Object* excludedRoot = nullptr;
};

namespace physics {

/// The nearest shape, triggers included, except one that the ray starts inside.
std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, const RayOptions& options = {});
std::optional<RayHit> linecast(Vec3 from, Vec3 to, RayOptions options = {});
/// Oldest first, triggers included.
std::vector<Ref<Collider>> overlapSphere(Vec3 center, float radius, LayerMask mask = ~maskOf(layers::cameraVolumes));

void addTypes(Registry& types);
void addSystem(Run& run);

}  // namespace physics
}  // namespace zel
