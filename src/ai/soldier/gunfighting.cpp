/*
 * Holds the rules that soldier and sniper share, without keeping state of its own. The two
 * searches go through the objects with the hunter's target tag and filter them; the rest turns a
 * body, lands a blow, and matches walking and running clips to real speed.
 */
#include "ai/soldier/gunfighting.h"

#include "player/life/hit_messages.h"
#include "player/spawn.h"

namespace zel::gunfighting {

namespace {

constexpr float camouflageFailsWithin = 4;
constexpr float slowestWalk = 0.2f;
constexpr float fastestWalk = 2.5f;

// Metres that the humanoid's clips cover in a second, at scale 1.
constexpr float walkClipPace = 1.06f;
constexpr float runClipPace = 2.88f;

bool isCamouflaged(const Object& target, const PatrolAgent& hunter) {
    return senses::staysHidden(target, hunter.position(), camouflageFailsWithin);
}

bool isCivilian(const Object& target) {
    return target.nameContains("Civilian");
}

}  // namespace

// Sight plays no part here, so the result may stand behind a wall.
Ref<Object> closestTarget(const PatrolAgent& hunter, Civilians civilians) {
    return senses::nearest(hunter.targetTagName, hunter.position(), [&](const Object& target) {
        return !isCamouflaged(target, hunter) && !senses::isDeadOrAsleep(target) &&
               (civilians == Civilians::count || !isCivilian(target));
    });
}

Ref<Object> visibleTarget(const PatrolAgent& hunter, const senses::Filter& isInSight) {
    return senses::last(hunter.targetTagName, [&](Object& target) {
        // Unlike the search above, sleepers count. The sight test comes last because it may change
        // the caller: the sniper's writes her target distance.
        return !isCamouflaged(target, hunter) && !senses::isDead(target) && !isCivilian(target) && isInSight(target);
    });
}

void face(Object& body, Vec3 point) {
    // Using the body's own height for the point keeps it from tilting.
    body.lookAt({point.x, body.position().y, point.z});
}

void strike(Object& target, float damage, const Ref<Object>& effect) {
    target.send(hits::meleeStrong, damage);
    spawnAt(effect, target.position() + axisUp);
}

Gait gaitAt(float speed) {
    // The limits belong to the slower gait: exactly 2.5 still walks and exactly 0.2 stands.
    if (speed > fastestWalk) return Gait::running;
    return speed > slowestWalk ? Gait::walking : Gait::standing;
}

float clipSpeedAt(float speed, const Object& body) {
    // Running at 4 on scale 1 gives 4 / 2.88, about 1.39; a body twice as tall needs half of that.
    // The scale must not be 0.
    return speed / ((gaitAt(speed) == Gait::running ? runClipPace : walkClipPace) * body.scale().y);
}

}  // namespace zel::gunfighting
