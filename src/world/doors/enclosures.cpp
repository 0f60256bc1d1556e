/*
 * Runs two enclosures that do not depend on each other: a pod that others open and close, and a
 * trap that also shuts itself when the named object enters. Both record the new state as soon as
 * the clip starts, not when it ends.
 */
#include "world/doors/enclosures.h"

#include "player/tags.h"
#include "world/sounds.h"

namespace zel {
namespace {

std::string_view trapClip(bool open) {
    return open ? "AnimTrapDoorOpen" : "AnimTrapDoorClose";
}

}  // namespace

void CryoPodScirpt::describe(Type<CryoPodScirpt>& type) {
    type.field("smokeEffect", &CryoPodScirpt::smokeEffect).required();
    type.state("isOpen", &CryoPodScirpt::isOpen);
}

void CryoPodScirpt::OpenDoor() {
    get<Animation>()->play("CryoPodOpenAnim");
    isOpen = true;
    sounds::play(object());
    // Opening an open pod leaves its running smoke alone.
    if (!smokeEffect->isPlaying()) smokeEffect->play();
}

void CryoPodScirpt::CloseDoor() {
    // Shares the silent version, so that both leave the same state.
    CloseDoorSilent();
    sounds::play(object());
}

void CryoPodScirpt::CloseDoorSilent() {
    get<Animation>()->play("CryoPodCloseAnim");
    isOpen = false;
    smokeEffect->stop();
}

void MonsterTrap::describe(Type<MonsterTrap>& type) {
    type.field("doorAnim", &MonsterTrap::doorAnim).required();
    type.field("navMeshCover1", &MonsterTrap::navMeshCover1).required();
    type.field("triggerName", &MonsterTrap::triggerName);
    type.field("openSound", &MonsterTrap::openSound);
    type.field("isOpen", &MonsterTrap::isOpen);
    type.state("isMonsterTrapped", &MonsterTrap::isMonsterTrapped);
    type.state("isPlayerTrapped", &MonsterTrap::isPlayerTrapped);
}

void MonsterTrap::onStart() {
    // Poses the door at the end of its clip, so the trap starts open or shut without a movement or
    // a sound.
    doorAnim->pose(trapClip(isOpen), 1);
    EnableNavBlocks(!isOpen);
}

void MonsterTrap::OpenTrap() {
    moveDoor(true);
    sounds::playOneShot(object(), openSound);
}

void MonsterTrap::CloseTrap() {
    moveDoor(false);
    sounds::play(object());
}

void MonsterTrap::moveDoor(bool open) {
    doorAnim->play(trapClip(open));
    isOpen = open;
    // The blocks are on exactly while the trap is shut, as in onStart.
    EnableNavBlocks(!open);
}

void MonsterTrap::onTriggerEnter(const Collider& other) {
    // CloseTrap clears isOpen, so later entries stop here until the trap is opened again.
    if (!isOpen || other.name() != triggerName) return;
    CloseTrap();
    isMonsterTrapped = true;
}

void MonsterTrap::onTriggerStay(const Collider& other) {
    // Tested while the player stays, since he may already be inside when the door shuts.
    if (!isOpen && other.name() == mainPlayerName) isPlayerTrapped = true;
}

}  // namespace zel
