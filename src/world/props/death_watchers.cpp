/*
 * Reacts to deaths by polling flags and references in the late frame rather than by being told.
 * DeathWatcher does the watching and calls act() once; its three subclasses supply that step, and
 * each skips it when its object is unset.
 */
#include "world/props/death_watchers.h"

#include <algorithm>

namespace zel {

void DestructibleDoorScript::describe(Type<DestructibleDoorScript>& type) {
    type.field("doorlives", &DestructibleDoorScript::doorlives);
    type.field("mainLife", &DestructibleDoorScript::mainLife).required();
}

void DestructibleDoorScript::onLateFrame() {
    // An empty reference counts as a removed panel, so doorlives must have no blank entries; an
    // empty list never kills the door.
    if (std::ranges::any_of(doorlives, [](const auto& panel) { return !panel; })) mainLife->isDead = true;
}

void DeathWatcher::describe(Type<DeathWatcher>& type) {
    type.field("objectLife", &DeathWatcher::objectLife);
    type.field("life", &DeathWatcher::life);
}

void DeathWatcher::onLateFrame() {
    if (isSpawn) return;
    // A set objectLife decides alone; life is consulted only without one.
    isSpawn = objectLife ? objectLife->isDead : life && life->isDead;
    if (isSpawn) act();
}

void DisableOnDeath::describe(Type<DisableOnDeath>& type) {
    type.inherit<DeathWatcher>();
    type.field("objectToDisable", &DisableOnDeath::objectToDisable);
}

void DisableOnDeath::act() {
    if (objectToDisable) objectToDisable->setActive(false);
}

void EnableOnDeath::describe(Type<EnableOnDeath>& type) {
    type.inherit<DeathWatcher>();
    type.field("objectToEnable", &EnableOnDeath::objectToEnable);
}

void EnableOnDeath::act() {
    if (objectToEnable) objectToEnable->setActive(true);
}

void InstantiateOnDeath::describe(Type<InstantiateOnDeath>& type) {
    type.inherit<DeathWatcher>();
    type.field("objectToSpawn", &InstantiateOnDeath::objectToSpawn);
}

void InstantiateOnDeath::act() {
    if (objectToSpawn) scene::copy(*objectToSpawn, position(), object().rotation());
}

}  // namespace zel
