/*
 * Moves an engine and up to three cars along a spline and takes them through start, station stop,
 * final halt or derailment. onStep() counts down to the start, changes the speed and watches the
 * track. onFrame() turns the speed into new locations and looks for the final stop. They share
 * speed and two flags, isStart and isRunning, both of which must be set for the train to move
 * along the spline. A collision with the player turns into hit messages if the train is fast
 * enough.
 */
#include "world/scripted/train.h"

#include "player/life/hit_messages.h"
#include "player/spawn.h"
#include "player/tags.h"
#include "player/weapons/hit_scan.h"
#include "world/sounds.h"

namespace zel {
namespace {

constexpr float brakingRate = 0.25f;
constexpr float crawlingSpeed = 0.5f;
constexpr float lookAhead = 10;
constexpr float slowdownPerStep = 0.05f;
// Neighbouring floats are 8192 apart here, so a float count that loses 1 each step never moves.
constexpr float never = 1e11f;
constexpr float runOverDamage = 3000;

/// Leaves a car to the physics, with the speed that it had. The shove is high on one side, so that it topples.
void throwOffTrack(Object& car, float speed, float side) {
    constexpr float forwardForce = 9000;
    constexpr float upwardForce = 2000;
    const auto body = car.get<RigidBody>();
    if (!body) return;
    // A kinematic body ignores forces, so this must come first.
    body->setKinematic(false);
    // At speed 30 and side 1 this gives 30 forward and 10 to the right; a negative speed still
    // throws the car the way it faces.
    body->setVelocity((car.forward() + car.right() * (side / 3)) * std::abs(speed));
    body->addForce(car.forward() * forwardForce + axisUp * upwardForce);
    body->addForceAtPosition(car.right() * (side * forwardForce), car.position() + axisUp * 6.0f);
}

}  // namespace

void TrainEngineScript::describe(Type<TrainEngineScript>& type) {
    type.field("engineDriver", &TrainEngineScript::engineDriver).required();
    type.field("backTrainDriver1", &TrainEngineScript::backTrainDriver1);
    type.field("backTrainDriver2", &TrainEngineScript::backTrainDriver2);
    type.field("backTrainDriver3", &TrainEngineScript::backTrainDriver3);
    type.field("carSpacing", &TrainEngineScript::carSpacing);
    type.field("trackLookPoint", &TrainEngineScript::trackLookPoint).required();
    type.field("hornSound", &TrainEngineScript::hornSound);
    type.field("brakeSound", &TrainEngineScript::brakeSound);
    type.field("crashSound", &TrainEngineScript::crashSound);
    type.field("soundTagCrash", &TrainEngineScript::soundTagCrash);
    type.field("startTimer", &TrainEngineScript::startTimer);
    type.field("speed", &TrainEngineScript::speed);
    type.field("isRunning", &TrainEngineScript::isRunning);
    type.field("isDerailable", &TrainEngineScript::isDerailable);
    type.field("isOneStopOnly", &TrainEngineScript::isOneStopOnly);
    type.field("stationStopLocation", &TrainEngineScript::stationStopLocation);
    type.field("stationStopDelay", &TrainEngineScript::stationStopDelay);
    type.field("hornLocation", &TrainEngineScript::hornLocation);
    type.field("stopLocation", &TrainEngineScript::stopLocation);
    type.state("isStart", &TrainEngineScript::isStart);
    type.state("isDerailed", &TrainEngineScript::isDerailed);
    type.state("currentSpeed", &TrainEngineScript::currentSpeed);
}

std::vector<Ref<SplineDriver>> TrainEngineScript::drivers() const {
    std::vector all{engineDriver, backTrainDriver1, backTrainDriver2, backTrainDriver3};
    // Blank cars drop out here and the order is kept, so the engine comes first and callers need
    // no null test.
    std::erase_if(all, [](const Ref<SplineDriver>& driver) { return !driver; });
    return all;
}

void TrainEngineScript::onStart() {
    // The speed to regain after a station stop.
    savedSpeed = speed;
    // From seconds to steps, as stepStart() takes off 1 per step.
    startTimer *= time::stepsPerSecond;
    if (carSpacing > 0) coupleCars();
    lastPosition = position();
}

void TrainEngineScript::coupleCars() {
    float location = engineDriver->location();
    for (const auto& driver : drivers()) {
        // Each car is a root, so that it can fall by itself.
        driver->object().setParent(nullptr);
        driver->isReversed = speed < 0;
        driver->setPath(engineDriver->path());
        driver->setLocation(location);
        // Cars trail against the direction of travel: with spacing 12 and the engine at 100 they
        // stand at 88 and 76, or at 112 and 124 if speed is negative.
        location -= std::copysign(carSpacing, speed);
    }
}

void TrainEngineScript::onFrame() {
    // A paused game would otherwise repeat the horn on each frame spent at hornLocation.
    if (!isStart || time::scale() == 0) return;
    const float before = engineDriver->location();
    if (isRunning) {
        for (const auto& driver : drivers()) driver->setLocation(driver->location() + speed * time::delta());
    }
    const float now = engineDriver->location();
    if (isRunning && std::trunc(now) == hornLocation) sounds::playOneShot(object(), hornSound);

    if (isRunning && (hasReachedStop(before, now) || isAtEndOfLine(now))) haltForGood();
}

bool TrainEngineScript::hasReachedStop(float before, float now) const {
    const auto stop = static_cast<float>(roundToInt(stopLocation));
    // On a closed line the location jumps back, say from 99 to 1 at speed 20. That is no crossing
    // of a stop at 50.
    const bool hasWrapped = (now - before) * speed < 0;
    // Catches a frame that leaps over the stop: from 48 to 52 past 50 gives -2 * 2, below 0.
    const bool hasCrossed = !hasWrapped && (before - stop) * (now - stop) < 0;
    return std::trunc(now) == stop || hasCrossed;
}

bool TrainEngineScript::isAtEndOfLine(float location) const {
    const Ref<Spline> path = engineDriver->path();
    if (!path || path->isCircular()) return false;
    return speed < 0 ? std::trunc(location) <= 0 : location >= std::trunc(path->length());
}

void TrainEngineScript::haltForGood() {
    stopRunningSounds();
    if (isRunning) sounds::playOneShot(object(), brakeSound);
    isRunning = isStart = false;
    // Keeps stepStart() from setting isStart again, which would let stepStation() pull away.
    startTimer = never;
    speed = 0;
}

void TrainEngineScript::onLateFrame() {
    // Ten times the distance moved since the last frame, not units per second: 0.4 gives 4.
    currentSpeed = 10 * distance(position(), lastPosition);
    lastPosition = position();
}

void TrainEngineScript::onStep() {
    if (stationStopLocation > 0 && !readyForDerailment) stepStation();
    if (isDerailable) {
        // The count is tested before it is lowered: if it stands at 3 when the obstacle is found,
        // three steps change the speed and the fourth derails.
        if (derailmentSlowdownCount == 0 && isRunning) derail();
        if (!readyForDerailment) checkTrack();
        if (readyForDerailment && derailmentSlowdownCount > 0) {
            --derailmentSlowdownCount;
            speed += slowdownPerStep;
        }
    }
    stepStart();
}

void TrainEngineScript::stepStation() {
    const float blend = brakingRate * time::delta();
    // A delay of 0 marks the stop as already made, so a train that passes again runs through.
    if (engineDriver->location() >= stationStopLocation && isRunning && stationStopDelay >= 1) {
        speed = lerp(speed, 0, blend);
    }
    // A train that has halted for good must not pull away again.
    if (isStart && stationStopDelay == 0 && speed < savedSpeed - crawlingSpeed) speed = lerp(speed, savedSpeed, blend);

    // Speed is signed, so a train that is to stop at a station must have a positive one.
    if (speed <= crawlingSpeed && isRunning) {
        haltAtStation();
    } else if (speed >= crawlingSpeed && !isRunning) {
        leaveStation();
    }
    // Counted in steps; with isOneStopOnly it is not lowered, so the train stays.
    if (!isRunning && stationStopDelay > 0 && !isOneStopOnly) --stationStopDelay;
}

void TrainEngineScript::haltAtStation() {
    stopRunningSounds();
    sounds::playOneShot(object(), brakeSound);
    sounds::playOneShot(object(), hornSound);
    isRunning = false;
    log::info("Station Stop");
    if (!isOneStopOnly) return;
    for (const auto& driver : drivers()) {
        if (const auto body = driver->get<RigidBody>()) body->setKinematic(true);
    }
}

void TrainEngineScript::leaveStation() {
    isRunning = true;
    playRunningSounds();
    sounds::playOneShot(object(), hornSound);
    log::info("Station Go");
}

void TrainEngineScript::checkTrack() {
    const auto hit = hit_scan::aim(*trackLookPoint, object(), lookAhead);
    // Props that can be smashed do not count as obstacles.
    if (!hit || hit->object().tag() == tags::destructible) return;
    log::info("Track Others {}", hit->object().tag());
    readyForDerailment = true;
}

void TrainEngineScript::derail() {
    stopRunningSounds();
    float side = 1;
    for (const auto& driver : drivers()) {
        throwOffTrack(driver->object(), speed, side);
        sounds::playOneShot(driver->object(), crashSound);
        side = -side;
    }
    spawnAt(soundTagCrash, position());
    // Stops onFrame() from dragging the fallen cars along the spline, and derail() from running
    // again.
    isRunning = false;
    isDerailed = true;
    log::info("Train Derrailement");
}

void TrainEngineScript::stepStart() {
    if (startTimer > 0) {
        --startTimer;
    } else if (!std::exchange(isStart, true)) {
        playRunningSounds();
    }
}

void TrainEngineScript::playRunningSounds() const {
    for (const auto& driver : drivers()) sounds::play(driver->object());
}

void TrainEngineScript::stopRunningSounds() const {
    for (const auto& driver : drivers()) {
        if (const auto source = driver->get<AudioSource>(); source && source->isPlaying()) source->stop();
    }
}

void TrainEngineScript::onCollisionEnter(const Contact& contact) {
    constexpr float flightSeconds = 0.7f;
    // The delayed call below captures this reference by value, since the contact need not outlast
    // the collision report.
    const Ref<Object> victim = contact.other->object();
    if (victim->tag() != tags::player || !isFastEnoughToHurt()) return;
    victim->send(reactions::cannon);
    after(flightSeconds, [victim] { victim->send(hits::cannon, runOverDamage); });
}

void TrainSideHitScript::describe(Type<TrainSideHitScript>& type) {
    type.field("mainTrain", &TrainSideHitScript::mainTrain).required();
}

void TrainSideHitScript::onCollisionStay(const Contact& contact) {
    constexpr float damage = 100;
    Object& victim = contact.other->object();
    // Sent for each contact report, so hits go on while the player touches the side of a fast
    // train.
    if (victim.tag() == tags::player && mainTrain->isFastEnoughToHurt()) victim.send(hits::meleeStrong, damage);
}

}  // namespace zel
