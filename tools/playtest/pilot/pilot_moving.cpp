/*
 * Moves the pilot over the navigation mesh, one frame at a time. The go methods describe a goal
 * and a test of arrival to travel, which repeats stepTowards; that follows the corners of a path
 * and passes a heading to stepAlong, which sets the stick and the view and lets one frame pass.
 * The path and the count of frames without progress are kept between steps, and halt clears them,
 * so a halt also means planning afresh.
 */
#include "playtest/pilot/detour.h"
#include "playtest/pilot/pilot.h"

namespace zel::playtest {
namespace {

constexpr float walkingTilt = 0.5f;
constexpr float cornerReach = 0.3f;
constexpr float hairpinReach = 0.08f;
constexpr int framesBetweenPlans = 8;
constexpr float teleportJump = 3;
/// How far from the middle of something solid the mesh may end, for that to count as having reached it.
constexpr float widestThing = 3.5f;

constexpr float leastProgress = 0.25f;
constexpr int framesUntilHeldUp = 12;
constexpr int framesUntilStuck = 30;
constexpr int framesOfSidestep = 12;

/// The point of the mesh at these ground coordinates, on the floor nearest to `height`.
Vec3 onMesh(Vec2 ground, float height) {
    constexpr float searchRadius = 0.75f;
    // Searches outwards in steps of 1 m, above before below: from height 10 it tries 10, 11, 9,
    // 12, 8. The radius of 0.75 is more than half a step, so no floor falls between two tries.
    for (float offset = 0; offset < 60; ++offset) {
        for (const float y : {height + offset, height - offset}) {
            if (const auto point = navigation::nearestPoint({ground.x, y, ground.y}, searchRadius)) return *point;
        }
    }
    throw LineFailed(fmt::format("there is no ground to walk on at ({}, {})", ground.x, ground.y));
}

}  // namespace

void Pilot::go(Object& place, const Manner& manner) {
    doing = "going to " + place.path();
    const Ref<Object> goal = place;
    // An object that vanishes on the way, as a pickup does, counts as reached, but only if it was
    // there at the start.
    const bool wasActive = place.isActive();
    travel([&] { return goal->position(); },
           [&] {
               const bool isTaken = wasActive && !goal->isActive();
               return isTaken || distance(position(), goal->position()) <= manner.within.value_or(0);
           },
           manner);
}

void Pilot::go(Vec2 ground, const Manner& manner) {
    go(onMesh(ground, position().y), manner);
}

void Pilot::go(Vec3 point, const Manner& manner) {
    doing = fmt::format("going to ({:.1f}, {:.1f})", point.x, point.z);
    // Without `within` the distance would have to be zero, so in practice travel ends where the
    // path does.
    travel([&] { return point; }, [&] { return distance(position(), point) <= manner.within.value_or(0); }, manner);
}

void Pilot::travel(const std::function<Vec3()>& goal, const std::function<bool()>& hasArrived, const Manner& manner) {
    const Gait gait = manner.gait.value_or(Gait::run);
    while (!hasArrived()) {
        if (fightBack(manner)) continue;
        const Vec3 before = position();
        // The goal is asked for at every step, so one that moves is followed.
        if (!stepTowards(goal(), gait)) {
            // No way on, but this near it counts as arrival; farther off the pilot waits.
            if (groundDistanceTo(goal()) < widestThing) break;
            halt();  // The way may yet open.
            tick();
        }
        // No step covers 3 m, so something else has moved the pilot and the old way no longer
        // applies.
        if (distance(before, position()) > teleportJump) break;
    }
    halt();
}

// Spends one frame and returns true, or returns false without a tick when no corner is left or the
// goal is near but blocked. Callers must let a frame pass themselves in that case.
bool Pilot::stepTowards(Vec3 goal, Gait gait) {
    if (framesOnWay++ % framesBetweenPlans == 0 || way.corners.empty()) way = navigation::findPath(position(), goal);
    // A corner is cut, unless that has held the pilot up: a hairpin has to be gone right round.
    const bool isHeldUp = framesWithoutProgress > framesUntilHeldUp;
    // The last corner keeps the wider reach, since no turn follows it.
    const auto reach = [&] { return isHeldUp && way.corners.size() > 1 ? hairpinReach : cornerReach; };
    while (!way.corners.empty() && groundDistanceTo(way.corners.front()) < reach())
        way.corners.erase(way.corners.begin());
    if (way.corners.empty()) return false;

    float heading = detour::headingRoundTanks(position(), way.corners.front());
    if (distance(position(), lastProgress) > leastProgress) {
        lastProgress = position();
        framesWithoutProgress = 0;
    }
    // Something that the mesh does not know of is in the way: try round it, to each side in turn.
    const int attempt = ++framesWithoutProgress / framesUntilStuck;
    // Under a metre from the goal, whatever blocks the way is probably the goal itself, so no
    // sidestep is tried.
    if (attempt > 0 && groundDistanceTo(goal) < 1) return false;
    if (attempt > 0 && framesWithoutProgress % framesUntilStuck < framesOfSidestep) heading += attempt % 2 ? 70 : -70;
    stepAlong(heading, gait);
    return true;
}

void Pilot::stepAlong(float heading, Gait gait) {
    constexpr float viewSlack = 25;
    setCrouched(gait == Gait::crouch);
    hands.steer(heading, gait == Gait::run ? 1 : walkingTilt);
    // Small deviations leave the view alone, so that it does not swing with each corner.
    if (std::abs(deltaAngle(controls->camOrbitalAngle, heading)) > viewSlack) {
        hands.turnView(heading);
    } else {
        hands.stopTurning();
    }
    tick();
}

void Pilot::halt() {
    hands.letGo();
    way = {};
    framesWithoutProgress = 0;
    while (body().isMoving) tick();
}

void Pilot::face(const Object& target) {
    doing = "turning to " + target.path();
    turnViewTo(target.position());
}

void Pilot::turnViewTo(Vec3 point) {
    constexpr float closeEnough = 8;
    // Taken once, so a target that moves meanwhile is not followed.
    const float heading = headingOf(point - position());
    while (std::abs(deltaAngle(controls->camOrbitalAngle, heading)) > closeEnough) {
        hands.turnView(heading);
        tick();
    }
    hands.stopTurning();
    tick();
}

void Pilot::push(Object& load, const Object& place, const Manner& manner) {
    constexpr float runUp = 1.3f;
    constexpr float linedUp = 35;
    doing = "pushing " + load.path();
    const Ref<Object> pushed = load;
    // The load may disappear while it is pushed, so the reference is tested before each use.
    while (pushed && length(flattened(place.position() - pushed->position())) > manner.within.value_or(2)) {
        const Vec3 onward = normalized(flattened(place.position() - pushed->position()));
        const Vec3 toLoad = flattened(pushed->position() - position());
        // Pushing needs the pilot behind the load, within 35 degrees of the line to the place and
        // less than 1.95 m away. Otherwise he first runs to a point 1.3 m behind it.
        if (angleBetween(onward, toLoad) < linedUp && length(toLoad) < runUp * 1.5f) {
            // Leaning on the side to which it has strayed brings it back.
            const float stray = deltaAngle(headingOf(onward), headingOf(toLoad));
            // Doubles the deviation: if the load lies 10 degrees off the line, he steers 20
            // degrees off it.
            stepAlong(headingOf(toLoad) + stray, manner.gait.value_or(Gait::run));
        } else if (!stepTowards(pushed->position() - onward * runUp, Gait::run)) {
            stepAlong(headingOf(toLoad), Gait::walk);
        }
    }
    halt();
}

}  // namespace zel::playtest
