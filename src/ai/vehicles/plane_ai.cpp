/*
 * Moves the plane along its path and checks its body and two propellers for hits. It does not
 * override halt(), so an alarm lets the crew out without stopping it, and inspectDamage() only
 * records its death.
 */
#include "ai/vehicles/plane_ai.h"

namespace zel {

void PlaneAI::describe(Type<PlaneAI>& type) {
    type.inherit<PathCarrier>();
    type.field("numOperators", &PlaneAI::operatorCount);
    type.field("planeDriver", &PlaneAI::driver);
    type.field("increaseSpeedAt", &PlaneAI::increaseSpeedAt);
    type.field("increaseSpeedAtLocation", &PlaneAI::increaseSpeedAtLocation);
    type.field("increaseSpeedValue", &PlaneAI::increaseSpeedValue);
    type.field("vehicleLife", &PlaneAI::vehicleLife);
    type.field("leftProppeler", &PlaneAI::leftProppeler);
    type.field("rightProppeler", &PlaneAI::rightProppeler);
}

void PlaneAI::drive() {
    if (!isRunning) return;
    const bool isAtFullPower = increaseSpeedAt && driver->location() >= increaseSpeedAtLocation;
    // From the set location on, the second speed replaces the cruising speed altogether, including
    // the increase after a hit.
    lerpSpeed = isAtFullPower ? increaseSpeedValue : cruisingSpeed();
    advance("PlaneProppeler");
}

bool PlaneAI::isAnyPartHit() const {
    return vehicles::isHit(vehicleLife) || vehicles::isHit(leftProppeler) || vehicles::isHit(rightProppeler);
}

void PlaneAI::inspectDamage() {
    if (vehicles::isDead(vehicleLife)) isDead = true;
}

}  // namespace zel
