/*
 * Opens a gate when an admitted object enters its volume and shuts it when an admitted one leaves.
 * The base class decides who counts and keeps the state; each subclass supplies move(), which
 * plays its clips and sound on a separate object.
 */
#include "world/doors/security_gates.h"

#include "platform/animation.h"
#include "world/sounds.h"

namespace zel {

void SecurityGate::describe(Type<SecurityGate>& type) {
    type.field("isHighSecurity", &SecurityGate::isHighSecurity);
    type.state("isOpen", &SecurityGate::isOpen);
}

void SecurityGate::onTriggerEnter(const Collider& other) {
    if (admits(other.object())) OpenDoor();
}

void SecurityGate::onTriggerExit(const Collider& other) {
    if (admits(other.object())) CloseDoor();
}

bool SecurityGate::admits(const Object& passer) const {
    return !isHighSecurity || passer.nameContains("AI_Enemy") || passer.nameContains("AI_Gate");
}

void SecurityGate::setOpen(bool open) {
    // Stores the state first and moves only on a change, so a second visitor to an open gate does
    // not start the clip again.
    if (std::exchange(isOpen, open) != open) move(open);
}

void GateDualTriggerScript::describe(Type<GateDualTriggerScript>& type) {
    type.inherit<SecurityGate>();
    type.field("gateDualObject", &GateDualTriggerScript::gateDualObject).required();
}

void GateDualTriggerScript::move(bool open) {
    constexpr float motorPitch = 1.6f;
    gateDualObject->get<Animation>()->play(open ? "AnimGateDualOpen" : "AnimGateDualClose");
    // The leaves move even when no audible source is found.
    if (const auto motor = sounds::audibleSource(*gateDualObject)) {
        motor->pitch = motorPitch;
        motor->play();
    }
}

void GateTriggerScript::describe(Type<GateTriggerScript>& type) {
    type.inherit<SecurityGate>();
    type.field("gateObject", &GateTriggerScript::gateObject).required();
}

void GateTriggerScript::move(bool open) {
    gateObject->get<Animation>()->play(open ? "AnimGateUp" : "AnimGateDown");
    sounds::play(*gateObject);
}

}  // namespace zel
