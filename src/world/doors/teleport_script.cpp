/*
 * Runs a portal as a cycle driven by steps. A character's entry gathers those within
 * teleportRadius and holds the characters; when a countdown ends, TeleportObjects() hides the
 * gathered or sets them down at a random link. After that, playerExited turns new entries away
 * until onStep() re-arms the portal. A sender marks its link as isDestination before moving
 * anyone, so that the link plays its arrival sound and does not send them on.
 */
#include "world/doors/teleport_script.h"

#include "player/life/life_script.h"
#include "player/tags.h"
#include "world/brain.h"
#include "world/parts.h"
#include "world/sounds.h"

namespace zel {
namespace {

bool isCharacter(const Object& object) {
    return object.tag() == tags::player || object.tag() == tags::body;
}

void release(const Object& character) {
    const auto life = character.get<LifeScript>();
    // A character that died while held stays switched off; one without a LifeScript is released.
    if (!life || !life->isDead) setSelfDriven(character, true);
}

}  // namespace

void TeleportScript::describe(Type<TeleportScript>& type) {
    type.field("activeEffect", &TeleportScript::activeEffect).required();
    type.field("teleportEffect", &TeleportScript::teleportEffect).required();
    type.field("teleportLinks", &TeleportScript::teleportLinks);
    type.field("soundEffectOut", &TeleportScript::soundEffectOut);
    type.field("soundEffectIn", &TeleportScript::soundEffectIn);
    type.field("teleportRadius", &TeleportScript::teleportRadius);
    type.field("isOneTimeOnly", &TeleportScript::isOneTimeOnly);
    type.field("isHideTeleportOnly", &TeleportScript::isHideTeleportOnly);
    type.field("reEnableTimeSec", &TeleportScript::reEnableTimeSec);
    type.state("isTeleporting", &TeleportScript::isTeleporting);
    type.state("isTeleportingMainPlayer", &TeleportScript::isTeleportingMainPlayer);
    type.state("isDestination", &TeleportScript::isDestination);
}

void TeleportScript::onStart() {
    activeEffect->play();
    reEnableCounter.start(reEnableTimeSec * time::stepsPerSecond);
}

void TeleportScript::onStep() {
    // The flags stand before tick() so that each counter rests while it is not needed. The
    // re-arming wait therefore counts from the departure, not from the entry.
    if (isTeleporting && teleportCounter.tick()) TeleportObjects();
    if (playerExited && !isOneTimeOnly && reEnableCounter.tick()) rearm();
}

void TeleportScript::onTriggerEnter(const Collider& other) {
    if (playerExited || !isCharacter(other.object())) return;
    teleportEffect->play();
    activeEffect->stop();
    sounds::playOneShot(object(), isDestination ? soundEffectIn : soundEffectOut);

    const bool sends = !isHideTeleportOnly && !isDestination && !teleportLinks.empty();
    // Whoever set off the portal may stand beyond teleportRadius and be missed by
    // GetCloseObjects(). It is held here all the same, and released with the others even if it is
    // not carried.
    if (sends) hold(other.object());
    if (sends || isHideTeleportOnly) {
        GetCloseObjects();
        isTeleporting = true;
    }
    if (isOneTimeOnly) switchFirst<Collider>(object(), false);
}

void TeleportScript::onTriggerExit(const Collider& other) {
    if (!isCharacter(other.object())) return;
    playerExited = true;
    isTeleportingMainPlayer = false;
}

void TeleportScript::hold(Object& character) {
    setSelfDriven(character, false);
    held.emplace_back(character);
}

void TeleportScript::GetCloseObjects() {
    objectToTeleport.clear();
    for (const auto tag : {tags::player, tags::body, tags::destructible}) {
        for (const Ref<Object>& near : scene::findAllWithTag(tag)) {
            if (object().distanceTo(*near) > teleportRadius) continue;
            objectToTeleport.push_back(near);
            if (isCharacter(*near)) hold(*near);
            if (near->name() == mainPlayerName) isTeleportingMainPlayer = true;
        }
    }
}

void TeleportScript::TeleportObjects() {
    isTeleporting = false;
    // Something gathered may have been destroyed during the countdown, and the loops below
    // dereference each entry.
    std::erase_if(objectToTeleport, [](const Ref<Object>& gathered) { return !gathered; });
    if (isHideTeleportOnly) {
        hideGathered();
    } else {
        carryGathered();
    }
    for (const Ref<Object>& character : std::exchange(held, {})) {
        if (character) release(*character);
    }
}

void TeleportScript::hideGathered() {
    for (const Ref<Object>& gathered : objectToTeleport) {
        log::info("TeleportObjects {}", gathered->name());
        gathered->setActive(false);
    }
}

void TeleportScript::carryGathered() {
    // Needs at least one link, which onTriggerEnter() checked before it started the countdown.
    const int choice = gameRandom().rangeInt(0, static_cast<int>(teleportLinks.size()));
    TeleportScript& arrival = *teleportLinks[static_cast<std::size_t>(choice)];
    switchFirst<Collider>(object(), false);
    for (const Ref<Object>& gathered : objectToTeleport) {
        arrival.isDestination = true;
        Vec3 spot = arrival.position();
        // The main player lands exactly on the link. With a teleportRadius of 4, the others land 1
        // to 4 units away along both x and z, clear of that spot.
        if (gathered->name() != mainPlayerName || !isTeleportingMainPlayer) {
            spot.x += gameRandom().range(1, teleportRadius);
            spot.z += gameRandom().range(1, teleportRadius);
        }
        gathered->setPosition(spot);
        if (gathered->name() == "AI_Civilian_Alice") log::info("AI_Civilian_AliceTrue");
    }
    // The collider is now off, so re-arming cannot wait for onTriggerExit() and is set going here.
    if (!isDestination) playerExited = true;
}

void TeleportScript::rearm() {
    isDestination = false;
    isTeleportingMainPlayer = false;  // Whoever was carried off left without an exit being reported.
    playerExited = false;
    activeEffect->play();
    switchFirst<Collider>(object(), true);
}

}  // namespace zel
