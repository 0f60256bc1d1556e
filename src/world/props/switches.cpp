/*
 * Drives one object from another: OnOffObjectState counts steps to switch its target on and off,
 * and CopyRotation copies a pose in the late frame.
 */
#include "world/props/switches.h"

namespace zel {

void OnOffObjectState::describe(Type<OnOffObjectState>& type) {
    type.field("isEnabled", &OnOffObjectState::isEnabled);
    type.field("controlObject", &OnOffObjectState::controlObject).required();
    type.field("OffTimeSec", &OnOffObjectState::OffTimeSec);
    type.field("OnTimeSec", &OnOffObjectState::OnTimeSec);
    type.state("mainCounter", &OnOffObjectState::mainCounter);
}

void OnOffObjectState::onStart() {
    offTimeCounter = stepsIn(OffTimeSec);
    onTimeCounter = stepsIn(OnTimeSec);
    log::info("offTimeCounter + onTimeCounter {} {}", offTimeCounter, onTimeCounter);
}

void OnOffObjectState::onStep() {
    if (!isEnabled) return;
    // With 50 steps each way, counts 0 to 50 are off and 51 to 100 on. Count 101 changes nothing
    // but the counter, which goes on from 1, so later rounds take 101 steps.
    if (mainCounter <= offTimeCounter + onTimeCounter) {
        controlObject->setActive(mainCounter > offTimeCounter);
    } else {
        mainCounter = 0;
    }
    ++mainCounter;
}

void CopyRotation::describe(Type<CopyRotation>& type) {
    type.field("transformOBj", &CopyRotation::transformOBj);
    type.field("alsoCopyPosition", &CopyRotation::alsoCopyPosition);
}

void CopyRotation::onLateFrame() {
    if (!transformOBj) return;
    object().setRotation(transformOBj->rotation());
    if (alsoCopyPosition) object().setPosition(transformOBj->position());
}

}  // namespace zel
