/*
 * Lets the player pick up an object by touch, at any time or only within a window of the mission
 * timer. A timed one starts with its collider off, and onLateFrame switches it on and off through
 * offer, along with the label. Taking it sets isTaken, which ends those updates, and the object
 * goes inactive shortly after.
 */
#include "world/props/collectible_object.h"

#include "player/tags.h"
#include "state/mission/mission_monitor.h"
#include "world/parts.h"
#include "world/sounds.h"

namespace zel {

void CollectibleObject::describe(Type<CollectibleObject>& type) {
    type.field("objectName", &CollectibleObject::objectName);
    type.field("objectText", &CollectibleObject::objectText);
    type.field("isTimed", &CollectibleObject::isTimed);
    type.field("timeActivatedSec", &CollectibleObject::timeActivatedSec);
    type.field("timeDeactivatedSec", &CollectibleObject::timeDeactivatedSec);
    type.state("isProcurementFail", &CollectibleObject::isProcurementFail);
    type.message("setObjectText", &CollectibleObject::setObjectText);
    // A rule relabels its pickups as it is created, and its text must be the one that stays.
    type.createOrder(-10);
}

void CollectibleObject::setObjectText(const std::string& text) {
    if (objectText) objectText->text = text;
}

void CollectibleObject::onStart() {
    if (!isTimed) return;
    missionMonitor = scene::find<MissionMonitor>("MissionMonitor");
    setObjectText("Transmission");
    switchFirst<Collider>(object(), false);
}

void CollectibleObject::onLateFrame() {
    // Once taken, a pickup can no longer be marked as failed, even if its window closes while it
    // lingers.
    if (!isTimed || isTaken || !missionMonitor) return;
    // The end is tested first, so it is exclusive: with the default times, 9.9 s is still open and
    // 10 s is too late.
    if (missionMonitor->elapsedTime >= timeDeactivatedSec) {
        offer(false, "Transmission\nDone", {1, 1, 1});
        isProcurementFail = true;
    } else if (missionMonitor->elapsedTime >= timeActivatedSec) {
        offer(true, objectName, {0, 1, 0});
    }
}

void CollectibleObject::offer(bool isAvailable, const std::string& label, Color color) {
    switchFirst<Collider>(object(), isAvailable);
    setObjectText(label);
    if (objectText) objectText->color = color;
}

void CollectibleObject::onTriggerEnter(const Collider& other) {
    constexpr float lingerSeconds = 0.4f;
    if (other.object().tag() != tags::player) return;
    isTaken = true;
    sounds::play(object());
    after(lingerSeconds, [this] { object().setActive(false); });
}

}  // namespace zel
