/*
 * Swings a door for colliders whose names are listed. Time spent in the trigger adds up until the
 * door opens; an exit clears it and, unless nonClosable is set, a listed visitor's exit shuts the
 * door.
 */
#include "world/doors/room_door_script.h"

#include "world/parts.h"

namespace zel {

void RoomDoorScript::describe(Type<RoomDoorScript>& type) {
    type.field("openTriggerNames", &RoomDoorScript::openTriggerNames);
    type.field("playSpeed", &RoomDoorScript::playSpeed);
    type.field("isOpen", &RoomDoorScript::isOpen);
    type.field("doorAnim", &RoomDoorScript::doorAnim).required();
    type.field("openSound", &RoomDoorScript::openSound);
    type.field("closeSound", &RoomDoorScript::closeSound);
    type.field("nonClosable", &RoomDoorScript::nonClosable);
}

void RoomDoorScript::onTriggerStay(const Collider& other) {
    constexpr float waitSeconds = 0.6f;
    // A stranger counts as 0 and adds nothing. Two listed visitors fill the one timer together,
    // reaching 0.6 seconds in about 0.3.
    timer_collision += time::delta() * static_cast<float>(std::ranges::count(openTriggerNames, other.name()));
    if (timer_collision >= waitSeconds && isNamedIn(other.object(), openTriggerNames)) OpenDoor();
}

void RoomDoorScript::onTriggerExit(const Collider& other) {
    timer_collision = 0;
    if (!nonClosable && isNamedIn(other.object(), openTriggerNames)) swing(false);
}

void RoomDoorScript::swing(bool open) {
    // An order for the state already held restarts neither clip nor sound.
    if (std::exchange(isOpen, open) == open) return;
    const std::string_view clip = open ? "RoomDoorOpen" : "RoomDoorClose";
    doorAnim->setSpeed(clip, playSpeed);
    doorAnim->play(clip);
    if (const auto source = get<AudioSource>()) source->playOneShot(open ? openSound : closeSound);
}

}  // namespace zel
