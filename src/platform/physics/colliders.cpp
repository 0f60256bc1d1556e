/*
 * Keeps collider settings and turns them, with the object's scale, into the forms that the physics
 * system works with. A collider has a shape in that system only from `onEnable` to `onDisable`.
 * The setters store the new value and mark that shape stale instead of measuring anything
 * themselves.
 */
#include "platform/physics/physics_system.h"

namespace zel {

using physics::Form;
using physics::PhysicsSystem;

void Collider::describe(Type<Collider>& type) {
    type.field("isTrigger", &Collider::trigger);
    type.field("center", &Collider::localCenter);
}

void Collider::setTrigger(bool on) {
    if (std::exchange(trigger, on) != on) markChanged();
}

void Collider::setCenter(Vec3 center) {
    if (std::exchange(localCenter, center) != center) markChanged();
}

void Collider::onEnable() {
    shape = &runSystem<PhysicsSystem>().addShape(*this);
}

void Collider::onDisable() {
    // The member is already null when `removeShape` runs, so a later `markChanged` finds nothing
    // to mark.
    runSystem<PhysicsSystem>().removeShape(*std::exchange(shape, nullptr));
}

void Collider::markChanged() {
    if (shape) runSystem<PhysicsSystem>().markStale(*shape);
}

void BoxCollider::describe(Type<BoxCollider>& type) {
    type.inherit<Collider>();
    type.field("size", &BoxCollider::localSize);
}

void BoxCollider::setSize(Vec3 size) {
    if (std::exchange(localSize, size) != size) markChanged();
}

Form BoxCollider::formAt(Vec3 scale) const {
    return Form::box(localSize * scale / 2.0f);
}

void SphereCollider::describe(Type<SphereCollider>& type) {
    type.inherit<Collider>();
    type.field("radius", &SphereCollider::localRadius);
}

void SphereCollider::setRadius(float radius) {
    if (std::exchange(localRadius, radius) != radius) markChanged();
}

Form SphereCollider::formAt(Vec3 scale) const {
    // A sphere stays round, so the largest factor counts: radius 0.5 at scale (1, -3, 2) gives
    // 1.5.
    return Form::capsule(localRadius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}), 0, 0);
}

void CapsuleCollider::describe(Type<CapsuleCollider>& type) {
    type.inherit<Collider>();
    type.field("radius", &CapsuleCollider::localRadius);
    type.field("height", &CapsuleCollider::localHeight);
    type.field("axis", &CapsuleCollider::axis);
}

void CapsuleCollider::setRadius(float radius) {
    if (std::exchange(localRadius, radius) != radius) markChanged();
}

void CapsuleCollider::setHeight(float height) {
    if (std::exchange(localHeight, height) != height) markChanged();
}

Form CapsuleCollider::formAt(Vec3 scale) const {
    const int along = static_cast<int>(axis);
    const Vec3 factors = glm::abs(scale);
    // The two axes across the capsule: along y (1), they are z (2) and x (0).
    const float scaledRadius = localRadius * std::max(factors[(along + 1) % 3], factors[(along + 2) % 3]);
    // From the middle to a cap's centre: height 2 and radius 0.5 at scale 1 give 0.5. A height
    // under twice the radius gives a negative length, which `Form::capsule` raises to 0.
    return Form::capsule(scaledRadius, localHeight * factors[along] / 2 - scaledRadius, along);
}

void MeshCollider::describe(Type<MeshCollider>& type) {
    type.inherit<Collider>();
    type.field("mesh", &MeshCollider::triangles);
}

void MeshCollider::setMesh(std::shared_ptr<const TriangleMesh> mesh) {
    triangles = std::move(mesh);
    // Marked without a comparison, so even setting the same mesh again makes the shape stale.
    markChanged();
}

Form MeshCollider::formAt(Vec3 scale) const {
    return Form::mesh(triangles, scale);
}

}  // namespace zel
