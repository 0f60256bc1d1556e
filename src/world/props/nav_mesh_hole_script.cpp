/*
 * Takes control away from walkers that enter the pit, then lets them go down. On entry swallow()
 * stops the walker and, with addRigidBody, hands it to physics; otherwise onTriggerStay lowers it
 * bit by bit while it remains inside.
 */
#include "world/props/nav_mesh_hole_script.h"

#include "player/tags.h"
#include "world/brain.h"
#include "world/parts.h"

namespace zel {

void NavMeshHoleScript::describe(Type<NavMeshHoleScript>& type) {
    type.field("addRigidBody", &NavMeshHoleScript::addRigidBody);
}

void NavMeshHoleScript::onTriggerEnter(const Collider& other) {
    Object& walker = other.object();
    if (walker.nameContains("AI_Enemy") || walker.nameContains("AI_Civilian") ||
        walker.nameContains("AI_Monster_CRock")) {
        swallow(walker);
    }
    if (walker.nameContains("RbodyBumper")) swallow(walker.root());
    if (walker.name() == mainPlayerName) {
        // The controller goes off before physics takes the player, so that the two do not both
        // move it.
        if (addRigidBody) switchFirst<CharacterController>(walker, false);
        swallow(walker);
    }
}

void NavMeshHoleScript::onTriggerStay(const Collider& other) {
    constexpr float sinkingSpeed = 1.3f;
    Object& victim = other.object();
    // Sinking goes by tag, not by the names tested on entry.
    if (addRigidBody || (victim.tag() != tags::body && victim.tag() != tags::player)) return;
    victim.setPosition(victim.position() - axisUp * (sinkingSpeed * time::delta()));
}

void NavMeshHoleScript::swallow(Object& victim) const {
    setSelfDriven(victim, false);
    if (!addRigidBody) return;
    if (const auto body = victim.get<RigidBody>()) {
        body->setKinematic(false);
    } else {
        victim.add<RigidBody>();
    }
}

}  // namespace zel
