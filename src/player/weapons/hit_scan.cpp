/*
 * Casts a shot as a single ray, sorts what it met by tag and passes the damage on as a message.
 * Aiming and firing share one cast and differ only in the offset to the direction. Nothing is
 * delivered by the cast itself: the caller takes the hit and hands it to deliver.
 */
#include "player/weapons/hit_scan.h"

#include "player/tags.h"

namespace zel::hit_scan {
namespace {

// The offset is added to the forward vector in world axes, so it tilts the ray and does not move
// its start.
std::optional<RayHit> cast(const Object& origin, Vec3 offset, Object& shooter, float range) {
    return physics::raycast(origin.position(), origin.forward() + offset,
                            {.maxDistance = range, .excludedRoot = &shooter.root()});
}

}  // namespace

std::optional<RayHit> aim(const Object& origin, Object& shooter, float range) {
    return cast(origin, Vec3{0}, shooter, range);
}

std::optional<RayHit> fire(const Object& origin, float min, float max, Object& shooter, float range) {
    Vec3 offset;
    // Each axis gets its own draw, so one shot takes three numbers from the game's random
    // sequence.
    for (int axis = 0; axis < 3; ++axis) offset[axis] = gameRandom().range(min, max);
    return cast(origin, offset, shooter, range);
}

Struck classify(const Object& struck) {
    const std::string& tag = struck.tag();
    if (tag == tags::body || tag == tags::player) return Struck::body;
    if (tag == tags::head || tag == tags::playerHead) return Struck::head;
    if (tag == tags::metalBody) return Struck::metal;
    if (tag == tags::destructible) return Struck::prop;
    if (tag == tags::energyShield) return Struck::shield;
    return Struck::scenery;
}

void deliver(const RayHit& hit, std::string_view message, float damage) {
    const Struck struck = classify(hit.object());
    if (struck == Struck::shield) return;
    // A body part passes the message up to its root, while a prop or scenery receives it directly,
    // even when it has a parent.
    Object& receiver = struck == Struck::prop || struck == Struck::scenery ? hit.object() : hit.object().root();
    receiver.send(message, damage, Receiver::optional);
}

}  // namespace zel::hit_scan
