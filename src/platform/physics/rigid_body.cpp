/*
 * Ties a rigid body component to the physics system. While enabled it is listed as a carrier, and
 * unless kinematic it also has a body in the simulation, to which `dynamic` points. Setters and
 * forces reach the simulation through that pointer, so while it is null a mass is merely stored
 * and a force is dropped.
 */
#include "platform/physics/physics_system.h"

namespace zel {

using physics::PhysicsSystem;

void RigidBody::describe(Type<RigidBody>& type) {
    type.field("isKinematic", &RigidBody::kinematic);
    type.field("mass", &RigidBody::kilograms);
    type.field("useGravity", &RigidBody::useGravity);
    type.field("drag", &RigidBody::drag);
    type.field("angularDrag", &RigidBody::angularDrag);
    type.field("freezeRotation", &RigidBody::freezeRotation);
}

void RigidBody::onEnable() {
    auto& system = runSystem<PhysicsSystem>();
    if (!kinematic) dynamic = &system.simulation().addBody(*this);
    system.addCarrier(*this, dynamic);
}

void RigidBody::onDisable() {
    auto& system = runSystem<PhysicsSystem>();
    // The shapes must leave the body before it is destroyed. Below, `dynamic` decides and not
    // `kinematic`, which `setKinematic` has already changed by now.
    system.removeCarrier(*this);
    if (std::exchange(dynamic, nullptr)) system.simulation().removeBody(*this);
}

void RigidBody::setKinematic(bool on) {
    // While not live the new value is only stored, and `onEnable` reads it later.
    if (std::exchange(kinematic, on) == on || !isLive()) return;
    onDisable();
    onEnable();
}

void RigidBody::setMass(float mass) {
    if (std::exchange(kilograms, mass) != mass && dynamic) dynamic->markChanged();
}

void RigidBody::setUseGravity(bool on) {
    if (std::exchange(useGravity, on) != on && dynamic) dynamic->markChanged();
}

Vec3 RigidBody::velocity() const {
    return dynamic ? dynamic->velocity() : Vec3{0};
}

void RigidBody::setVelocity(Vec3 velocity) {
    if (accepts(velocity)) dynamic->setVelocity(velocity);
}

void RigidBody::addForce(Vec3 force) {
    if (accepts(force)) dynamic->addForce(force, std::nullopt);
}

void RigidBody::addForceAtPosition(Vec3 force, Vec3 point) {
    if (accepts(force) && accepts(point)) dynamic->addForce(force, point);
}

bool RigidBody::accepts(Vec3 vector) const {
    if (!isFinite(vector)) log::warning("{}: a force or velocity is not a number", object().path());
    // True implies that `dynamic` is set, which the callers rely on.
    return dynamic && isFinite(vector);
}

}  // namespace zel
