/*
 * Moves the truck along its path and judges damage by its body and four wheels. PathCarrier calls
 * drive() before inspectDamage(), so a wheel found dead in one frame halts the truck in the next.
 */
#include "ai/vehicles/ai_car.h"

#include "platform/navigation.h"
#include "world/parts.h"

namespace zel {
namespace {

constexpr float truckMass = 4000;

}  // namespace

void AI_Car::describe(Type<AI_Car>& type) {
    type.inherit<PathCarrier>();
    type.field("ttruckOperators", &AI_Car::operatorCount);
    type.field("carDriver", &AI_Car::driver);
    type.field("mainBody", &AI_Car::mainBody);
    type.field("wheelFrontL", &AI_Car::wheelFrontL);
    type.field("wheelFrontR", &AI_Car::wheelFrontR);
    type.field("wheelRear1", &AI_Car::wheelRear1);
    type.field("wheelRear2", &AI_Car::wheelRear2);
}

void AI_Car::drive() {
    // The obstacle is on only while the truck stands.
    switchFirst<NavObstacle>(object(), !isRunning);
    if (!isRunning) {
        stopAnimation();
        pauseEngine();
        return;
    }
    lerpSpeed = cruisingSpeed();
    if (vehicles::isStunned(mainBody)) {
        // A stunned truck stays in place, but its engine is not paused.
        stopAnimation();
    } else {
        advance("TruckWheelsAnim");
    }
}

bool AI_Car::isAnyPartHit() const {
    return vehicles::isHit(mainBody) || std::ranges::any_of(wheels(), vehicles::isHit);
}

void AI_Car::inspectDamage() {
    const bool hasDeadWheel = std::ranges::any_of(
        wheels(), [](const vehicles::Part& wheel) { return vehicles::isDead(wheel) && wheel->object().isActive(); });
    // Acts only on a change, so the truck is dropped once. Once no active wheel is dead it becomes
    // kinematic again, but isRunning stays false.
    if (hasDeadWheel && !isSagging) {
        vehicles::letFall(object(), truckMass);
        isRunning = false;
    } else if (!hasDeadWheel && isSagging) {
        get<RigidBody>()->setKinematic(true);
    }
    isSagging = hasDeadWheel;
    if (vehicles::isDead(mainBody)) isDead = true;
}

}  // namespace zel
