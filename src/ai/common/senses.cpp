/*
 * Answers an agent's questions about the scene from tags, names, positions and life scripts, and
 * casts its sight rays. The searches go through the objects with one tag and give null if none
 * qualifies. Two of the questions leave a mark: `staysHidden` can end a target's camouflage, and
 * `Eye::look` turns its node.
 */
#include "ai/common/senses.h"

#include "platform/navigation.h"
#include "player/controls/debug_trail.h"

namespace zel {

namespace senses {

namespace {

bool isPlaced(const Object& flag) {
    return flag.position() != Vec3{0};
}

bool isGunfire(const Object& flag) {
    const std::string& name = flag.name();
    // The full name must match, suffix included, so a renamed prefab no longer counts as gunfire.
    return name == "SoundTagHGun1(Clone)" || name == "SoundTagHGun2(Clone)" || name == "SoundTagShotGun(Clone)";
}

}  // namespace

std::string_view huntedTag(const Object& hunter) {
    return hunter.tag() == tags::player ? tags::body : tags::player;
}

bool isDecoy(const Object& target) {
    return target.name() == "DummyPlayer" || target.name() == "DummyBody";
}

bool isDead(const Object& target) {
    const auto life = target.get<LifeScript>();
    return life && life->isDead;
}

bool isDeadOrAsleep(const Object& target) {
    const auto life = target.get<LifeScript>();
    return life && !life->isAwakeAndAlive();
}

bool staysHidden(const Object& target, Vec3 seeker, float reach) {
    const auto life = target.get<LifeScript>();
    if (!life) return false;
    // This changes the target itself, so it is revealed to other seekers too, and moving out of
    // reach again does not hide it.
    if (distance(target.position(), seeker) <= reach) life->isStealth = false;
    return life->isStealth;
}

Vec3 aimPoint(const Object& target) {
    constexpr float aimShare = 0.65f;
    const auto agent = target.get<NavAgent>();
    float height = agent ? agent->height * aimShare : 0;
    const auto capsule = target.get<CharacterController>();
    // With an agent 2 high the aim is at 1.3. A standing capsule with centre 1 and height 2
    // reaches up to 2, so that holds. Ducked to centre 0.5 and height 1, it reaches only 1, and
    // the aim drops to 0.5 instead of passing overhead.
    if (capsule && capsule->center().y + capsule->height() / 2 < height) height = capsule->center().y;
    return target.position() + axisUp * (height * target.scale().y);
}

bool isInCone(const Object& viewer, const Object& target, float halfAngle, float range) {
    const Vec3 offset = target.position() - viewer.position();
    // The angle is measured to either side, so a `halfAngle` of 30 makes a cone 60 wide. It is
    // taken in space, so a difference in height counts as well.
    return length(offset) <= range && angleBetween(viewer.forward(), offset) <= halfAngle;
}

Ref<Object> nearest(std::string_view tag, Vec3 from, const Filter& qualifies) {
    Ref<Object> best;
    float least = std::numeric_limits<float>::infinity();
    for (const Ref<Object>& candidate : scene::findAllWithTag(tag)) {
        const float away = distance(candidate->position(), from);
        // The filter comes before the distance test, so one with side effects, such as a call of
        // `staysHidden`, acts on distant candidates too.
        if (!qualifies(*candidate) || away >= least) continue;
        best = candidate;
        least = away;
    }
    return best;
}

Ref<Object> last(std::string_view tag, const Filter& qualifies) {
    Ref<Object> found;
    for (const Ref<Object>& candidate : scene::findAllWithTag(tag)) {
        if (qualifies(*candidate)) found = candidate;
    }
    return found;
}

Ref<Object> nearestNoise(Vec3 from) {
    return nearest(tags::soundFlag, from, isPlaced);
}

Ref<Object> nearestGunfire(Vec3 from) {
    return nearest(tags::soundFlag, from, [](const Object& flag) { return isPlaced(flag) && isGunfire(flag); });
}

Vec3 scatter(Vec3 point, int spread) {
    point.x += static_cast<float>(gameRandom().rangeInt(-spread, spread));
    point.z += static_cast<float>(gameRandom().rangeInt(-spread, spread));
    return point;
}

}  // namespace senses

Eye::Eye(const Ref<Object>& lookPoint, bool showsTrail) : node(lookPoint) {
    // The look point may not be null here, as the trail is added to it.
    if (showsTrail) trail = addDebugTrail(*node);
}

std::optional<RayHit> Eye::look(Vec3 point, float range) const {
    node->lookAt(point);
    if (trail) {
        trail->from = node->position();
        trail->to = point;
    }
    // The ray follows the direction just set and does not end at the point: it can pass it and hit
    // something behind, up to `range`. Leaving out the whole root keeps the viewer's own limbs
    // from blocking it.
    return physics::raycast(node->position(), node->forward(), {.maxDistance = range, .excludedRoot = &node->root()});
}

std::optional<float> Eye::lookFor(std::string_view tag, Vec3 point, float range) const {
    const std::optional<RayHit> hit = look(point, range);
    // The root's tag is compared, so a hit on any child of the target counts. An obstacle in front
    // gives no result, even if the target stands right behind it.
    if (!hit || hit->object().root().tag() != tag) return std::nullopt;
    return hit->distance;
}

}  // namespace zel
