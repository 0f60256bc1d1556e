/*
 * Makes characters point at each other while they stand in a volume, and keeps a node turned to a
 * tagged object. The pointing is renewed for as long as a body stays inside and ends when it
 * leaves.
 */
#include "ai/soldier/look_at.h"

namespace zel {

namespace {

using Character = Ref<AgentNavMeshScript>;

bool isBodyOf(const Collider& shape, const Character& character) {
    // Matched by name, so a collider must be named like its character. An empty character never
    // matches, which lets callers use it without a further test.
    return character && shape.name() == character->name();
}

void pointAt(const Character& pointer, const Character& other) {
    // Tested on each call, so pointing ends as soon as the other dies or falls asleep.
    if (!other || senses::isDeadOrAsleep(other->object())) return pointer->PointIdleStop();
    pointer->PointIdleAnim(other->object());
}

}  // namespace

void LookAtEachOther::describe(Type<LookAtEachOther>& type) {
    type.field("character1", &LookAtEachOther::character1).required();
    type.field("character2", &LookAtEachOther::character2).required();
}

void LookAtEachOther::onTriggerStay(const Collider& other) {
    // Just the pointer has to be inside; the other may be anywhere.
    if (isBodyOf(other, character1)) pointAt(character1, character2);
    if (isBodyOf(other, character2)) pointAt(character2, character1);
}

void LookAtEachOther::onTriggerExit(const Collider& other) {
    if (isBodyOf(other, character1)) character1->PointIdleStop();
    if (isBodyOf(other, character2)) character2->PointIdleStop();
}

void LookAtObject::describe(Type<LookAtObject>& type) {
    type.field("lookAtObjTag", &LookAtObject::lookAtObjTag);
}

void LookAtObject::onCreate() {
    // Looked up once, so an object that appears later is not noticed.
    if (!lookAtObjTag.empty()) lookObj = scene::findWithTag(lookAtObjTag);
}

void LookAtObject::onLateFrame() {
    // Follows the target's height too, so the node may tilt.
    if (lookObj) object().lookAt(lookObj->position());
}

}  // namespace zel
