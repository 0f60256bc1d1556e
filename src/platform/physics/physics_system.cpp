/*
 * Keeps physics' view of the colliders and refreshes it lazily. Adding or changing a collider only
 * puts its shape on the stale list; asking for a tree works that list off, and each refresh
 * rereads the collider, finds its carrier, files the shape in one of two trees and tells the
 * simulation. A step does this before and after moving the bodies, then detects and raises
 * contacts. Lists and trees hold plain pointers into `liveShapes`, so a shape must leave them
 * before its entry goes.
 */
#include "platform/physics/physics_system.h"

namespace zel::physics {
namespace {

constexpr float wakingReach = 0.05f;

void joinBody(Shape& shape, DynamicBody* body) {
    if (shape.body == body) return;
    if (shape.body) shape.body->removeShape(shape);
    shape.body = body;
    if (body) body->addShape(shape);
}

}  // namespace

Shape& PhysicsSystem::addShape(Collider& collider) {
    Shape& shape = liveShapes.try_emplace(collider.serial(), collider).first->second;
    markStale(shape);
    return shape;
}

void PhysicsSystem::removeShape(Shape& shape) {
    // Neighbours are woken first, while the shape still has its bounds and its place in the tree.
    wakeBodiesAround(shape);
    joinBody(shape, nullptr);
    dynamics.remove(shape);
    tree.remove(shape);
    cameraTree.remove(shape);
    if (shape.isStale) std::erase(staleShapes, &shape);
    reportingShapes.erase(shape.serial);
    liveShapes.erase(std::uint64_t{shape.serial});
}

void PhysicsSystem::markStale(Shape& shape) {
    if (!std::exchange(shape.isStale, true)) staleShapes.push_back(&shape);
}

const ShapeTree& PhysicsSystem::shapes() {
    // Nothing in `refresh` may mark a shape stale, as that would grow the vector under this loop.
    for (Shape* shape : staleShapes) refresh(*shape);
    staleShapes.clear();
    return tree;
}

const ShapeTree& PhysicsSystem::cameraVolumes() {
    shapes();
    return cameraTree;
}

void PhysicsSystem::refresh(Shape& shape) {
    // Bullet wakes what a dynamic body touches; it does not see other shapes come or go.
    if (!shape.body) wakeBodiesAround(shape);
    shape.readCollider();
    shape.isStale = false;
    shape.revision = ++lastRevision;
    // Needs the form just read, and must precede `dynamics.update`, which takes a solid shape
    // without a body for a barrier.
    findCarrier(shape);
    (shape.isCameraVolume() ? cameraTree : tree).update(shape);
    dynamics.update(shape);
    if (!shape.body) wakeBodiesAround(shape);
}

void PhysicsSystem::findCarrier(Shape& shape) {
    Object* object = &shape.collider->object();
    while (object && !carriers.contains(object)) object = object->parent().get();
    shape.carrier = object;
    if (object && !shape.isCameraVolume()) {
        reportingShapes.try_emplace(shape.serial, &shape);
    } else {
        reportingShapes.erase(shape.serial);
    }

    DynamicBody* body = nullptr;
    if (object && shape.isSolid() && shape.form.isConvex()) {
        // The last listed carrier with a body wins; one listed with null does not displace it.
        for (const Carrier& carrier : carriers.at(object)) body = carrier.body ? carrier.body : body;
    }
    joinBody(shape, body);
}

void PhysicsSystem::wakeBodiesAround(const Shape& shape) {
    if (!shape.isSolid() || !dynamics.hasBodies()) return;
    // A body's shape whose bounds end 0.04 away is woken, one 0.06 away is not.
    for (const Shape* near : tree.within(expanded(shape.bounds, wakingReach))) {
        if (near->body) near->body->wake();
    }
}

void PhysicsSystem::addCarrier(const Component& carrier, DynamicBody* body) {
    carriers[&carrier.object()].push_back({&carrier, body});
    releaseShapesBelow(carrier.object());
}

void PhysicsSystem::removeCarrier(const Component& carrier) {
    // A shape that has just been given another parent may still be part of the carrier's body.
    for (Shape* shape : staleShapes) {
        if (shape->carrier == &carrier.object()) joinBody(*shape, nullptr);
    }
    const auto entry = carriers.find(&carrier.object());
    std::erase_if(entry->second, [&](const Carrier& listed) { return listed.component == &carrier; });
    // An empty list must go, because `findCarrier` takes the mere key for a carrier.
    if (entry->second.empty()) carriers.erase(entry);
    releaseShapesBelow(carrier.object());
}

void PhysicsSystem::releaseShapesBelow(Object& object) {
    object.visit([&](const Object& node) {
        for (const auto& component : node.components()) {
            const auto entry = liveShapes.find(component->serial());
            if (entry == liveShapes.end()) continue;
            // Detached at once, not at the next refresh, because `RigidBody::onDisable` destroys
            // the body straight after `removeCarrier`.
            joinBody(entry->second, nullptr);
            markStale(entry->second);
        }
    });
}

void PhysicsSystem::onPhysicsStep() {
    dynamics.step(shapes());
    // Asked for again, so that shapes marked stale during the step are refreshed before contacts
    // are looked for.
    const ShapeTree& settled = shapes();
    for (const auto& [serial, shape] : reportingShapes) {
        if (shape->geometry) events.detect(*shape, settled);
    }
    events.raise();
}

void addSystem(Run& run) {
    run.system<PhysicsSystem>();
}

void addTypes(Registry& types) {
    types.add<BoxCollider>("BoxCollider");
    types.add<SphereCollider>("SphereCollider");
    types.add<CapsuleCollider>("CapsuleCollider");
    types.add<MeshCollider>("MeshCollider");
    types.add<CharacterController>("CharacterController");
    types.add<RigidBody>("RigidBody");
}

}  // namespace zel::physics
