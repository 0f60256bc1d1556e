/*
 * Answers physics contacts by switching objects on or off, or by logging them. The triggers that
 * pick their visitors do so by name, and keep a flag so that repeated reports change nothing.
 */
#include "world/props/triggers.h"

#include "player/tags.h"
#include "world/parts.h"
#include "world/sounds.h"

namespace zel {

void EnableObjectsTrigger::describe(Type<EnableObjectsTrigger>& type) {
    type.field("objectsToEnable", &EnableObjectsTrigger::objectsToEnable);
    type.field("triggerNames", &EnableObjectsTrigger::triggerNames);
    type.state("isTriggered", &EnableObjectsTrigger::isTriggered);
}

void EnableObjectsTrigger::onTriggerEnter(const Collider& other) {
    if (isTriggered || !isNamedIn(other.object(), triggerNames)) return;
    for (const Ref<Object>& waiting : objectsToEnable) {
        if (waiting) waiting->setActive(true);
    }
    // Set even when the list is empty or holds blanks; from here on onTriggerEnter() returns at
    // its first test.
    isTriggered = true;
    sounds::playIfIdle(object());
}

void DisableObjectTrigger::onTriggerEnter(const Collider& other) {
    other.object().setActive(false);
    log::info("DisableObjectTrigger {}", other.name());
}

void ChildObjectEnabler::describe(Type<ChildObjectEnabler>& type) {
    type.field("playerName", &ChildObjectEnabler::playerName);
    type.field("isEnabled", &ChildObjectEnabler::isEnabled);
}

void ChildObjectEnabler::switchChildren(const Collider& visitor, bool on) {
    // Stay reports come again and again, so the children are touched only when the state changes.
    // isEnabled must therefore start out matching them.
    if (visitor.name() != playerName || isEnabled == on) return;
    isEnabled = on;
    for (const Ref<Object>& child : object().children()) child->setActive(on);
}

void PushingRigidBody::onCollisionStay(const Contact& contact) {
    if (contact.other->object().tag() == tags::destructible) log::info("{}", contact.other->name());
}

}  // namespace zel
