/*
 * Carries a vehicle along its path and watches for reasons to stop and let its soldiers out. Each
 * frame first moves it, then checks hits, noises and targets, then inspects damage; derived
 * classes supply the driving and the parts that count. Hits, noises and sightings all end in
 * raiseAlarm(). A passive part does not drive but turns after its parent, while sharing the same
 * checks.
 */
#include "ai/vehicles/path_carrier.h"

#include "platform/animation.h"
#include "player/noise/sound_flag_expire_script.h"
#include "world/sounds.h"

namespace zel {
namespace {

constexpr float fleeingFactor = 1.5f;
constexpr float trailingDistance = 6;  ///< Over which a passive part comes round to its vehicle's heading.

}  // namespace

void PathCarrier::describe(Type<PathCarrier>& type) {
    describeSeats(type);
    type.field("speed", &PathCarrier::speed);
    type.field("isRunning", &PathCarrier::isRunning);
    type.field("isPassive", &PathCarrier::isPassive);
    type.field("speedUpWhenHit", &PathCarrier::speedUpWhenHit);
    type.field("noLooking", &PathCarrier::noLooking);
    type.field("visibilityDistance", &PathCarrier::visibilityDistance);
    type.field("showDebugTargetTrail", &PathCarrier::showDebugTargetTrail);
    type.field("lookPoint", &PathCarrier::lookPoint).required();
    type.field("spawnPoint1", &PathCarrier::spawnPoint1);
    type.field("spawnPoint2", &PathCarrier::spawnPoint2);
    type.field("spawnPoint3", &PathCarrier::spawnPoint3);
    type.field("spawnPoint4", &PathCarrier::spawnPoint4);
    type.field("spawnPoint5", &PathCarrier::spawnPoint5);
    type.field("engineSound", &PathCarrier::engineSound);
    type.field("hornSound", &PathCarrier::hornSound);
    type.field("allertSound", &PathCarrier::allertSound);
    type.state("lerpSpeed", &PathCarrier::lerpSpeed);
    type.state("enemySensed", &PathCarrier::enemySensed);
    type.state("isAttacked", &PathCarrier::isAttacked);
    type.state("isDead", &PathCarrier::isDead);
    type.state("isSoundDetected", &PathCarrier::isSoundDetected);
    type.message(soundSenseMessage, &PathCarrier::SoundSenseMsg);
    // These messages are only logged or swallowed. Damage is found by asking the parts in each
    // frame, through isAnyPartHit().
    for (const auto message : vehicles::hitReactions) type.message(message, &PathCarrier::logHit);
    for (const auto message : vehicles::meleeEvents) type.message(message, &PathCarrier::ignoreMessage);
}

void PathCarrier::onCreate() {
    if (isPassive) {
        // A passive part needs a parent that carries a PathCarrier, since trailMainVehicle() uses
        // it without a test.
        mainVehicle = object().parent()->get<PathCarrier>();
    } else {
        driver = get<SplineDriver>();
    }
}

void PathCarrier::onStart() {
    // Starts from its own heading, so that a trailer does not swing round from the default
    // rotation.
    rotationLerp = object().rotation();
    if (const auto engine = get<AudioSource>()) {
        engine->setClip(engineSound);
        engine->loop = true;
    }
    stopAnimation();
    eye = Eye(lookPoint, showDebugTargetTrail);
    isAttacked = enemySensed = isDead = false;
    seatCrew(position());
}

void PathCarrier::onLateFrame() {
    if (isPassive) {
        trailMainVehicle();
    } else {
        drive();
        leaveAtEndOfPath();
    }
    // isAttackedCheck() stands first because it refreshes isAttacked, which cruisingSpeed() needs.
    // With speedUpWhenHit a hit raises no alarm, only the speed.
    if (isAttackedCheck() && !speedUpWhenHit) raiseAlarm(false);
    if (!noLooking) {
        if (isSoundDetected) raiseAlarm(false);
        keepWatch();
    }
    inspectDamage();
}

float PathCarrier::cruisingSpeed() const {
    // A speed of 10 becomes 15 while a part is hit.
    return speedUpWhenHit && isAttacked ? speed * fleeingFactor : speed;
}

void PathCarrier::advance(std::string_view clip) {
    // At a speed of 10 and a frame of 0.02 seconds it moves 0.2 along the path, backwards if the
    // driver is reversed.
    driver->setLocation(driver->location() + (driver->isReversed ? -lerpSpeed : lerpSpeed) * time::delta());
    if (const auto anim = get<Animation>()) {
        anim->setEnabled(true);
        anim->play(clip);
    }
    if (GameDataScript::isGamePaused) {
        pauseEngine();
    } else {
        sounds::playIfIdle(object());
    }
}

void PathCarrier::stopAnimation() const {
    if (const auto anim = get<Animation>(); anim && !isPassive) anim->setEnabled(false);
}

void PathCarrier::pauseEngine() const {
    if (const auto engine = get<AudioSource>(); engine && engine->isPlaying()) engine->pause();
}

void PathCarrier::leaveAtEndOfPath() {
    const Ref<Spline> path = driver->path();
    // The end counts only when the location equals the length exactly, so this relies on the
    // driver holding it there. A circular path has no end.
    if (!path || path->isCircular() || driver->location() != path->length()) return;
    lerpSpeed = 0;
    isRunning = false;
    object().setActive(false);
}

void PathCarrier::trailMainVehicle() {
    if (!mainVehicle->isRunning) return;
    // At a speed of 10 and a frame of 0.03 seconds the share is 0.3 / 6 = 0.05, a twentieth of the
    // remaining turn. It uses the set speed, not lerpSpeed.
    const float share = mainVehicle->speed * time::delta() / trailingDistance;
    rotationLerp = lerp(rotationLerp, mainVehicle->object().rotation(), share);
    object().setRotation(rotationLerp);
}

bool PathCarrier::isAttackedCheck() {
    isAttacked = isAnyPartHit();
    // Unlike isAttacked, this is not taken back when the hit has passed.
    if (isAttacked) enemySensed = true;
    return isAttacked;
}

void PathCarrier::keepWatch() {
    // A look is followed by 20 frames of counting, so one comes in every 21 frames of watching.
    if (lookEnemyCount > 0) {
        --lookEnemyCount;
        return;
    }
    lookEnemyCount = lookEnemyWait;
    const Ref<Object> target = vehicles::closestTarget(tags::player, position());
    if (target && isOnFieldOfView(*target)) {
        GameDataScript::DisableHidingShadows();
        raiseAlarm(true);
    } else if (!isAttacked && !isSoundDetected) {
        // The alarm may sound again only once no hit, noise or target is left.
        hasSoundedAlarm = false;
    }
}

bool PathCarrier::isOnFieldOfView(const Object& target) const {
    return vehicles::glanceAt(eye, target, tags::player) && lookPoint->distanceTo(target) <= visibilityDistance;
}

// May run in frame after frame while its cause lasts: letOut() skips soldiers already outside, and
// hasSoundedAlarm keeps the sound from repeating.
void PathCarrier::raiseAlarm(bool isAllerted) {
    halt();
    unloadTankOperators(isAllerted);
    AllertMark();
}

void PathCarrier::unloadTankOperators(bool isAllerted) {
    const std::array points{spawnPoint1, spawnPoint2, spawnPoint3, spawnPoint4, spawnPoint5};
    for (std::size_t seat = 0; seat < seatCount; ++seat) {
        // A seat without a spawn point lets its soldier out at the vehicle's own position.
        letOut(seat, points[seat] ? points[seat]->position() : position(), isAllerted);
    }
}

void PathCarrier::AllertMark() {
    if (operatorCount == 0) return;
    enemySensed = true;
    if (const auto marks = get<AI_StateMarksScript>()) marks->showAllertMark(lookPoint);
    if (!std::exchange(hasSoundedAlarm, true)) sounds::playOneShot(object(), allertSound);
}

void PathCarrier::onCollisionEnter(const Contact& contact) {
    if (contact.other->object().root().layer() != layers::vehicleStop) return;
    halt();
    // A trailer does not drive itself, so its touching the stop layer has to halt the vehicle that
    // pulls it.
    if (mainVehicle) mainVehicle->halt();
    if (GameDataScript::isSoundOn) pauseEngine();
    sounds::playOneShot(object(), hornSound);
}

}  // namespace zel
