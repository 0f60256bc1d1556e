/*
 * Finds which shapes touch and tells their objects when that begins, lasts and ends. `detect` runs
 * for carried shapes and refreshes an entry for each neighbour; `raise` then sends the events and
 * drops the entries that no `detect` has refreshed since the last `raise`. Results are kept
 * between steps, so a pair is measured again only when the revision of either shape has changed.
 */
#include "platform/physics/pair_events.h"

#include "platform/physics/dynamic_body.h"

namespace zel::physics {
namespace {

/// Solid shapes this close are in contact: what rests or leans on something never quite overlaps it.
constexpr float contactReach = 0.03f;

Vec3 velocityOf(const Shape& shape) {
    return shape.body ? shape.body->velocityBeforeStep() : Vec3{0};
}

}  // namespace

void PairEvents::detect(const Shape& carried, const ShapeTree& shapes) {
    for (const Shape* other : shapes.within(expanded(carried.bounds, contactReach))) {
        // Two carried shapes would find each other twice, so the lower serial handles the pair: of
        // 3 and 7, the search from 7 skips 3.
        const bool wasSeenFromOther = other->carrier && other->serial < carried.serial;
        // Shapes of one carrier never meet, which also rules out the shape itself.
        if (other->carrier == carried.carrier || wasSeenFromOther) continue;

        // A mesh can only be probed, so it goes second.
        const bool otherGoesFirst =
            other->form.isConvex() && (!carried.form.isConvex() || other->serial < carried.serial);
        const Shape& first = otherGoesFirst ? *other : carried;
        const Shape& second = otherGoesFirst ? carried : *other;
        // Neither is convex, so there is nothing to probe with.
        if (!first.form.isConvex()) continue;

        Pair& pair = pairs[{first.serial, second.serial}];
        pair.isNear = true;
        // Refreshed even if the shapes are not measured again, since speeds can change without a
        // new revision.
        pair.relativeVelocity = velocityOf(second) - velocityOf(first);
        if (pair.first.revision != first.revision || pair.second.revision != second.revision) {
            measure(pair, first, second);
        }
    }
}

void PairEvents::measure(Pair& pair, const Shape& first, const Shape& second) {
    pair.first = {first.collider, first.carrier, first.revision};
    pair.second = {second.collider, second.carrier, second.revision};
    const bool isTrigger = first.isTrigger || second.isTrigger;
    // A pair that turns from contact to trigger, or back, starts afresh: listeners get an enter of
    // the new kind, without an exit of the old.
    if (std::exchange(pair.isTrigger, isTrigger) != isTrigger) pair.hasEntered = false;

    if (isTrigger) {
        pair.isTouching = overlaps(probeOf(first), second, pair.witness);
        return;
    }
    const std::vector<Touch> found = touches(probeOf(first), second, contactReach);
    pair.isTouching = !found.empty();
    // One touch stands for the whole contact: the one with the smallest gap, so the deepest if the
    // shapes overlap.
    if (pair.isTouching) pair.touch = std::ranges::min(found, {}, &Touch::gap);
}

void PairEvents::raise() {
    for (auto entry = pairs.begin(); entry != pairs.end();) {
        Pair& pair = entry->second;
        raiseFor(pair);
        // Clearing the flag makes the next `detect` prove the pair near again. A pair that has
        // drifted apart goes only after `raiseFor` has sent its exit.
        entry = std::exchange(pair.isNear, false) ? std::next(entry) : pairs.erase(entry);
    }
}

void PairEvents::raiseFor(Pair& pair) {
    // Asked before each event, because any handler may switch off either side.
    const auto areLive = [&] {
        return pair.first.collider && pair.first.collider->isLive() && pair.second.collider &&
               pair.second.collider->isLive();
    };
    if (!pair.isNear || !pair.isTouching) {
        // The flag is cleared even if a side is no longer live; the exit is then dropped.
        if (std::exchange(pair.hasEntered, false) && areLive()) deliver(pair, Phase::exit);
        return;
    }
    // Liveness is asked first, so the enter is not marked as sent while a side is off.
    if (areLive() && !std::exchange(pair.hasEntered, true)) deliver(pair, Phase::enter);
    // The first step of a touch brings both enter and stay, unless a handler of the enter has
    // switched off a side.
    if (areLive()) deliver(pair, Phase::stay);
}

void PairEvents::deliver(const Pair& pair, Phase phase) {
    if (!pair.isTrigger) {
        const Touch& touch = pair.touch;
        deliverContact(pair.first, {pair.second.collider, touch.point, touch.normal, pair.relativeVelocity}, phase);
        // The second side sees the same touch mirrored, so the normal and the velocity change
        // sign.
        deliverContact(pair.second, {pair.first.collider, touch.point, -touch.normal, -pair.relativeVelocity}, phase);
        return;
    }
    const auto tell = [phase](const Collider& own, const Collider& other) {
        // Asked for each side in turn, because the first side's listeners may have deactivated the
        // second.
        if (!own.object().isActive()) return;
        own.object().notify([phase, &other](Component& listener) {
            if (phase == Phase::enter) listener.onTriggerEnter(other);
            if (phase == Phase::stay) listener.onTriggerStay(other);
            if (phase == Phase::exit) listener.onTriggerExit(other);
        });
    };
    tell(*pair.first.collider, *pair.second.collider);
    tell(*pair.second.collider, *pair.first.collider);
}

void PairEvents::deliverContact(const Side& side, const Contact& contact, Phase phase) {
    const auto tell = [&](Object& object) {
        if (!object.isActive()) return;
        object.notify([phase, &contact](Component& listener) {
            if (phase == Phase::enter) listener.onCollisionEnter(contact);
            if (phase == Phase::stay) listener.onCollisionStay(contact);
            if (phase == Phase::exit) listener.onCollisionExit(contact);
        });
    };
    Object& own = side.collider->object();
    tell(own);
    // A shape on a child object also reports to its carrier; the comparison keeps a carrier with
    // its own shape from hearing twice.
    if (side.carrier && side.carrier.get() != &own) tell(*side.carrier);
}

}  // namespace zel::physics
