/*
 * Turns entries into a volume into state that other code can poll: latched flags, a list of
 * enemies and a count of waypoints. The two flag triggers set their flag on a matching entry and
 * clear it on start. The enemy list grows and shrinks with entries and exits, and a late-frame
 * pass prunes it of enemies that are gone, inactive or dead.
 */
#include "ai/common/triggers.h"

#include "ai/common/senses.h"
#include "world/sounds.h"

namespace zel {

namespace {

constexpr float cleanUpSeconds = 0.5f;

bool isNamedAny(const Object& object, const std::vector<std::string>& words) {
    // An empty list matches nothing, so a trigger without words never fires.
    return std::ranges::any_of(words, [&](const std::string& word) { return object.nameContains(word); });
}

/// A part stands for the object that it hangs from.
Ref<Object> ownerOf(const Collider& part) {
    const Ref<Object> parent = part.object().parent();
    return parent ? parent : part.object();
}

}  // namespace

void SeenTrigger::describe(Type<SeenTrigger>& type) {
    type.field("objectName", &SeenTrigger::objectName);
    type.state("isTriggered", &SeenTrigger::isTriggered);
}

void SeenTrigger::onStart() {
    object().setLayer(layers::ignoreRays);
    isTriggered = false;
}

void SeenTrigger::onTriggerEnter(const Collider& other) {
    if (other.name() == objectName) isTriggered = true;
}

void InfiltrationTriggerScript::describe(Type<InfiltrationTriggerScript>& type) {
    type.field("enemyNames", &InfiltrationTriggerScript::enemyNames);
    type.state("isTriggered", &InfiltrationTriggerScript::isTriggered);
}

void InfiltrationTriggerScript::onTriggerEnter(const Collider& other) {
    if (isNamedAny(other.object(), enemyNames)) isTriggered = true;
}

void AreaEnemyMonitorTrigger::describe(Type<AreaEnemyMonitorTrigger>& type) {
    type.field("isActive", &AreaEnemyMonitorTrigger::isActive);
    type.field("targetTag", &AreaEnemyMonitorTrigger::targetTag);
    type.field("targetNames", &AreaEnemyMonitorTrigger::targetNames);
    type.state("enemiesDetected", &AreaEnemyMonitorTrigger::enemiesDetected);
}

void AreaEnemyMonitorTrigger::onTriggerEnter(const Collider& other) {
    const Ref<Object> candidate = ownerOf(other);
    if (candidate->tag() != targetTag || !isNamedAny(*candidate, targetNames)) return;
    // Several parts of one enemy may enter, each resolving to the same owner, so the owner is
    // listed once.
    if (std::ranges::find(enemiesDetected, candidate) == enemiesDetected.end()) enemiesDetected.push_back(candidate);
}

void AreaEnemyMonitorTrigger::onTriggerExit(const Collider& other) {
    std::erase(enemiesDetected, ownerOf(other));
}

void AreaEnemyMonitorTrigger::onLateFrame() {
    // Setting the field is enough to switch the volume; the collider follows in the next late
    // frame.
    get<Collider>()->setEnabled(isActive);
    // Must come before the search for the dead, which dereferences each entry.
    std::erase_if(enemiesDetected, [](const Ref<Object>& enemy) { return !enemy || !enemy->isActive(); });

    timer_update += time::delta();
    // The timer runs on while the list is empty, so after a quiet half second a newcomer is
    // checked in the first late frame that finds it.
    if (enemiesDetected.empty() || timer_update < cleanUpSeconds) return;
    timer_update = 0;
    const auto dead =
        std::ranges::find_if(enemiesDetected, [](const Ref<Object>& enemy) { return senses::isDead(*enemy); });
    // One leaves per pass: three that die together need three passes, at least half a second
    // apart.
    if (dead != enemiesDetected.end()) enemiesDetected.erase(dead);
}

void WayPointOScript::describe(Type<WayPointOScript>& type) {
    type.field("oMark", &WayPointOScript::oMark).required();
    type.state("isReached", &WayPointOScript::isReached);
    type.shared("totalWaypointReached", totalWaypointReached);
}

void WayPointOScript::enableWaypoint(bool on) {
    get<Collider>()->setEnabled(on);
    get<Particles>()->setEmitting(on);
    oMark->setActive(on);
}

void WayPointOScript::onTriggerEnter(const Collider& other) {
    // The latch outlasts enableWaypoint(true), so a waypoint that is switched on again still
    // counts once.
    if (isReached || other.name() != mainPlayerName) return;
    isReached = true;
    ++totalWaypointReached;
    enableWaypoint(false);
    sounds::play(object());
}

}  // namespace zel
