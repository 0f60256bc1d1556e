/*
 * Runs the tank from step to step: it checks for a wreck, notices hits, patrols or pursues, then
 * works its guns and engine sound. Patrol movement goes through GoToTarget(), which refuses to
 * drive while the engine or a track is stunned. Becoming a wreck is final; it stops the agent,
 * blocks the way, lets the crew out and marks the tank dead.
 */
#include "ai/vehicles/tank.h"

#include "platform/animation.h"
#include "world/parts.h"
#include "world/sounds.h"

namespace zel {
namespace {

using vehicles::isHit;
using vehicles::isStunned;

constexpr float wreckMass = 100;
const Vec3 hatchOffset{2, 0, 2};

struct Gear {
    float topSpeed;
    float pitch;
};
// Must stay in rising order, as the first gear whose top speed is not below the current speed is
// taken: 2 gives a pitch of 1.1. Above 12 the pitch stays as it was. The first entry is also the
// idle pitch.
constexpr std::array<Gear, 5> gears{{{0.01f, 0.8f}, {1, 1}, {3, 1.1f}, {6, 1.2f}, {12, 1.3f}}};

}  // namespace

void Tank::onStart() {
    setUpAgent(lookPoint, walkSpeed);
    seatCrew(position());
    if (isRunning) playIdleEngine(true);
    cannonShootInterval.start(cannonLoadingInterval);
}

void Tank::onStep() {
    // A parked tank can be wrecked too, or whoever had boarded it would be shut in for good.
    if (isWrecked()) return StopTracksPermanently();
    if (!isRunning) return;

    // Comes before the patrol and pursuit, so a hit is answered in the same step.
    noticeHits();
    if (isPatroling) patrol();
    if (!noLooking && !isAttacked && isBumpedByPlayer()) isOnAlertPursuit = true;
    // When pursue() returns false, the guns and the engine sound are left out for this step.
    if ((isAttacked || isOnAlertPursuit) && !pursue()) return;
    stepGun();
    stepCannon();
    tankEngineUpdate();
}

void Tank::noticeHits() {
    const bool isStung = isHit(engineLife) || isHit(turretLife) || isHit(leftTrackLife) || isHit(rightTrackLife) ||
                         (noAttacking && isHit(bodyLife));
    if (!isStung || !heedsHits()) return;
    noAttacking = noLooking = false;
    targetPlayer = FindClosestTarget();
    isAttacked = true;
}

void Tank::patrol() {
    if (!noLooking) {
        if (isSoundDetected) {
            const Ref<Object> noise = senses::nearestNoise(position());
            // If the noise is gone by now, it heads for its original post instead.
            investigate(noise ? noise : originPatrolPoint, lookPoint);
        }
        if (!patrolPoint) patrolPoint = originPatrolPoint;
        if (lookEnemyCount.tick()) lookForEnemies();
    }
    if (GoToTarget(patrolPoint)) waitAtPatrolPoint(walkSpeed);
}

bool Tank::GoToTarget(Ref<Object> goal, bool isOutOfSight) {
    if (!goal) return false;
    // Tested on each call, so the tank drives on once the stun has passed.
    if (isStunned(engineLife) || isStunned(leftTrackLife) || isStunned(rightTrackLife)) {
        onStalled();
        agent->stop();
        return false;
    }
    if (!headFor(destinationFor(goal, isOutOfSight))) return false;
    onDriven();
    return reportArrival(agent->stoppingDistance);
}

Tank::Goal Tank::kindOf(const Ref<Object>& goal) const {
    // The order decides: a noise stays a noise even if it is also the current patrol point, and
    // the patrol point counts as one whatever its tag.
    if (goal->tag() == tags::soundFlag) return Goal::noise;
    if (goal->tag() == tags::patrolPoint || goal == patrolPoint) return Goal::patrolPoint;
    if (goal->nameContains("AI_Sherman") || goal->nameContains("AI_Panzer")) return Goal::tank;
    return Goal::other;
}

void Tank::Stop() {
    agent->stop();
    agent->speed = walkSpeed;
    playIdleEngine(true);
}

void Tank::ResetAIPlayer() {
    // Left set, this would send the next step straight back into pursue().
    isAttacked = false;
    standDown();
    Stop();
}

void Tank::StopTracksPermanently() {
    // onStep() calls this in every step of a wreck; the exchange lets the rest run once.
    if (std::exchange(hasStoppedForGood, true)) return;
    agent->stop();
    agent->speed = 0;
    // The agent goes off before the obstacle comes on, so the two are not active on one object
    // together.
    agent->setEnabled(false);
    // Only a loss of power silences the engine; a tank wrecked in another way keeps its sound.
    if (isPowerLost()) {
        onStalled();
        playIdleEngine(false);
    }
    runTracks(false, 0);
    switchFirst<NavObstacle>(object(), true);
    unloadTankOperators();
    get<LifeScript>()->isDead = true;
    vehicles::letFall(object(), wreckMass);
    vehicles::keepCameraOutOfWreck(object());
}

void Tank::unloadTankOperators() {
    for (std::size_t seat = 0; seat < seatCount; ++seat) letOut(seat, position() + hatchOffset, false);
}

void Tank::playIdleEngine(bool on) {
    const Ref<AudioSource> engine = sounds::audibleSource(object());
    // Does nothing if the engine is already in the wanted state, so repeated calls do not restart
    // the clip.
    if (!engine || engine->isPlaying() == on) return;
    if (!on) return engine->stop();
    engine->setClip(tankEngineSound);
    engine->loop = true;
    engine->pitch = gears.front().pitch;
    engine->play();
}

void Tank::tankEngineUpdate() {
    const float speed = length(agent->velocity());
    const auto gear = std::ranges::find_if(gears, [speed](const Gear& each) { return speed <= each.topSpeed; });
    if (const auto engine = get<AudioSource>(); engine && gear != gears.end()) engine->pitch = gear->pitch;
    runTracks(true, speed);
}

void Tank::runTracks(bool running, float speed) {
    for (const Ref<Object>& track : {leftTrack, rightTrack}) {
        const Ref<Animator> animator = track ? track->get<Animator>() : nullptr;
        if (!animator) continue;
        animator->setBool("running", running);
        animator->speed = speed;
    }
}

}  // namespace zel
