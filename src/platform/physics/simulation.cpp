/*
 * Steps Bullet's world and admits fixed shapes to it on demand. Before a step, each solid shape
 * near an awake body that belongs to no body itself becomes a barrier, and stays one until it is
 * removed, gets another geometry or no longer qualifies. Refreshed shapes reach their barriers
 * through `update`. With no body awake, the world is not stepped at all.
 */
#include "platform/physics/simulation.h"

namespace zel::physics {
namespace {

constexpr float gravity = 9.81f;
constexpr float worldRadius = 2000;
constexpr unsigned short maxObjects = 16384;
constexpr float barrierFriction = 0.8f;

bool isBarrier(const Shape& shape) {
    return shape.isSolid() && !shape.body;
}

}  // namespace

Simulation::Simulation()
    : broadphase(toBullet(Vec3{-worldRadius}), toBullet(Vec3{worldRadius}), maxObjects, nullptr, true) {
    world.setGravity({0, -gravity, 0});
    world.setForceUpdateAllAabbs(false);
}

Simulation::~Simulation() {
    // The world is declared before `barriers` and so outlives them; it must not be left with
    // pointers to their objects.
    for (auto& [serial, barrier] : barriers) world.removeCollisionObject(&barrier.object);
}

DynamicBody& Simulation::addBody(RigidBody& source) {
    return bodies.try_emplace(source.serial(), source, world).first->second;
}

void Simulation::removeBody(const RigidBody& source) {
    bodies.erase(source.serial());
}

void Simulation::update(const Shape& shape) {
    const auto found = barriers.find(shape.serial);
    if (found == barriers.end()) return;
    Barrier& barrier = found->second;
    // A barrier whose geometry was replaced is dropped, and the next step adds it again if an
    // awake body is near.
    if (!isBarrier(shape) || barrier.geometry != shape.geometry) return remove(shape);
    barrier.object.setWorldTransform(shape.pose);
    // Needed because the constructor stops Bullet from updating the bounds of sleeping objects by
    // itself.
    world.updateSingleAabb(&barrier.object);
}

void Simulation::remove(const Shape& shape) {
    if (const auto node = barriers.extract(shape.serial)) world.removeCollisionObject(&node.mapped().object);
}

void Simulation::addBarrier(const Shape& shape) {
    const auto [entry, isNew] = barriers.try_emplace(shape.serial);
    if (!isNew) return;
    Barrier& barrier = entry->second;
    barrier.geometry = shape.geometry;
    barrier.object.setCollisionShape(barrier.geometry.get());
    barrier.object.setWorldTransform(shape.pose);
    barrier.object.setFriction(barrierFriction);
    barrier.object.setActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(&barrier.object);
}

void Simulation::step(const ShapeTree& shapes) {
    bool isAnyAwake = false;
    for (auto& [serial, body] : bodies) {
        body.beginStep();
        if (!body.isAwake()) continue;
        isAnyAwake = true;
        for (const Shape* near : shapes.within(body.reach())) {
            if (isBarrier(*near)) addBarrier(*near);
        }
    }
    if (!isAnyAwake) return;
    // With 0 as the substep limit, Bullet makes one step of exactly this length.
    world.stepSimulation(time::stepSeconds, 0);
    for (auto& [serial, body] : bodies) body.endStep();
}

}  // namespace zel::physics
