/*
 * Connects the agent component to its Walker, which the NavigationSystem hands out on enabling and
 * takes back on disabling. Most calls go through placedWalker, which first lets the system catch
 * up with outside moves and yields null if the agent has no place on the mesh; each caller then
 * falls back to a neutral answer.
 */
#include "platform/navigation/navigation_system.h"

namespace zel {

using navigation::NavigationSystem;
using navigation::Walker;

void NavAgent::describe(Type<NavAgent>& type) {
    type.field("speed", &NavAgent::speed);
    type.field("acceleration", &NavAgent::acceleration);
    type.field("angularSpeed", &NavAgent::angularSpeed);
    type.field("stoppingDistance", &NavAgent::stoppingDistance);
    type.field("baseOffset", &NavAgent::baseOffset);
    type.field("radius", &NavAgent::radius);
    type.field("height", &NavAgent::height);
    type.field("autoBraking", &NavAgent::autoBraking);
    type.field("updatePosition", &NavAgent::updatePosition);
    type.field("updateRotation", &NavAgent::updateRotation);
    type.state("isStopped", &NavAgent::stopped);
}

void NavAgent::onEnable() {
    walker = &runSystem<NavigationSystem>().addWalker(*this);
    // While a scene is being created, the ground and the obstacles may be yet to come.
    if (hasStarted || time::sinceSceneLoad() > 0) placedWalker();
}

void NavAgent::onStart() {
    hasStarted = true;
    placedWalker();
}

// The pointer is dropped with the walker, and later calls take null to mean switched off. A stop
// does not outlast this, but hasStarted does, so enabling again places the agent at once.
void NavAgent::onDisable() {
    runSystem<NavigationSystem>().removeWalker(*this);
    walker = nullptr;
    stopped = false;
}

Walker* NavAgent::placedWalker() const {
    if (!walker) return nullptr;
    runSystem<NavigationSystem>().catchUp(*walker);
    return walker->isPlaced() ? walker : nullptr;
}

bool NavAgent::setDestination(Vec3 point) {
    Walker* placed = placedWalker();
    if (placed && isFinite(point)) {
        placed->setDestination(point);
        return true;
    }
    // Game code asks in every step.
    if (walker && !std::exchange(hasWarned, true)) {
        // Logged once for each agent, as hasWarned is not reset here. A disabled agent is refused
        // silently and does not use up the warning.
        log::warning("{}: {}", object().path(),
                     placed ? "the destination is not a number" : "the agent is off the mesh");
    }
    return false;
}

Vec3 NavAgent::destination() const {
    const Walker* placed = placedWalker();
    return placed ? placed->destination() : position();
}

void NavAgent::stop() {
    // Needs no place on the mesh, unlike resetPath, but has no effect while the agent is disabled.
    if (!walker) return;
    stopped = true;
    walker->pause();
}

void NavAgent::resume() {
    stopped = false;
}

void NavAgent::resetPath() {
    if (Walker* placed = placedWalker()) placed->resetPath();
}

bool NavAgent::hasPath() const {
    const Walker* placed = placedWalker();
    return placed && placed->hasPath();
}

bool NavAgent::isOnMesh() const {
    return placedWalker() != nullptr;
}

float NavAgent::remainingDistance() const {
    const Walker* placed = placedWalker();
    // Infinity keeps a test against the stopping distance from taking a lost agent for one that
    // has arrived.
    return placed ? placed->remainingDistance() : std::numeric_limits<float>::infinity();
}

Vec3 NavAgent::velocity() const {
    return walker ? walker->velocity() : Vec3{0};
}

}  // namespace zel
