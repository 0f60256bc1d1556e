/*
 * Moves a character between awake, asleep and dead, and keeps the shared mission counts in step.
 * fallAsleep starts or prolongs a sleep, stepSleep runs it down and ends in wake, and PlayDead may
 * cut it short; stepCorpse then handles bleeding, sinking and removal. The stand-up, mark and
 * bleeding stages fire when a counter equals a set value, so a jump past that value skips the
 * stage.
 */
#include "platform/navigation.h"
#include "platform/render.h"
#include "player/body/rpg_charachter_script.h"
#include "player/life/hit_messages.h"
#include "player/life/life_script.h"
#include "player/noise/sound_sensing_flags_script.h"
#include "state/game_data.h"
#include "state/sound/mission_music.h"

namespace zel {
namespace {

// Steps of sleep.
constexpr int markShownAfter = 120;
constexpr int markStopsBeforeWaking = 250;
constexpr int standsUpBeforeWaking = 120;
// Must stay above markStopsBeforeWaking: from 300 a roused sleeper still passes 250, where the
// mark goes, and 120, where it stands up.
constexpr int rousedSleep = 300;

// Steps before a corpse is removed.
constexpr int bleedsAt = 200;
constexpr int sinksFrom = 100;

constexpr float fullSinkingSpeed = -0.1f;
constexpr float puddleLift = 0.03f;
constexpr float hoveringOffset = 0.2f;  ///< An agent that rides higher than this drops when it dies.

}  // namespace

void LifeScript::WakeUp() {
    if (isSleeping && sleepCounter.remaining() > rousedSleep) sleepCounter.setRemaining(rousedSleep);
}

void LifeScript::fallAsleep() {
    const bool wasAsleep = isSleeping;
    // Below 120 steps the stand reaction has already gone out, so the body has to be sent to sleep
    // again. With 121 left it still lies there and only gains time.
    const bool isGettingUp = wasAsleep && sleepCounter.remaining() < standsUpBeforeWaking;
    if (!wasAsleep || isGettingUp) object().send(reactions::sleep, 1);
    if (wasAsleep) sleepCounter.setRemaining(sleepCounter.remaining() + sleepCounter.duration());

    isSleeping = true;
    isPlayerOnPursuit = false;
    if (const auto noises = get<SoundSensingFlagsScript>()) noises->placetagSleeping(position());
    setLyingDown(true);
    DisableGroundShadow();
    // Only a new sleep counts. A second dose adds time, and the single -1 in wake or PlayDead has
    // to balance the tally.
    if (!wasAsleep) countSleeper(+1);
}

void LifeScript::stepSleep() {
    if (sleepCounter.remaining() == standsUpBeforeWaking) object().send(reactions::stand, 1);
    if (sleepCounter.elapsed() == markShownAfter && headCollider) {
        // A prolonged sleep passes this point again, with its first mark still up.
        object().send(reactions::stopSleepingMark, Receiver::optional);
        object().send(reactions::showSleepingMark, Ref<Entity>(headCollider->object()), Receiver::optional);
    }
    if (sleepCounter.remaining() == markStopsBeforeWaking) {
        object().send(reactions::stopSleepingMark, Receiver::optional);
    }
    if (sleepCounter.tick()) wake();
}

void LifeScript::wake() {
    countSleeper(-1);
    isSleeping = false;
    isAttacked = false;
    setLyingDown(false);
    EnableGroundShadow();
}

void LifeScript::PlayDead(float speed) {
    isDead = true;
    isPlayerOnPursuit = false;
    if (destroyOnDeath) {
        if (const auto shape = get<Collider>()) shape->setEnabled(false);
        if (headCollider) headCollider->setEnabled(false);
    } else {
        setLyingDown(true);
    }
    // Dying asleep gives back the sleeper's count, so that the character ends up among the dead
    // alone.
    if (isSleeping) {
        countSleeper(-1);
        object().send(reactions::stopSleepingMark, Receiver::optional);
        isSleeping = false;
    }

    const auto agent = get<NavAgent>();
    // The drop is set while the agent is still enabled and before the death reaction goes out.
    if (agent && agent->baseOffset > hoveringOffset) agent->baseOffset = 0;
    object().send(reactions::dead, speed, Receiver::optional);
    if (agent) agent->setEnabled(false);

    // The layer test leaves out a main player on another layer, so such a loss neither changes the
    // music nor adds to the player's deaths.
    if (isMainPlayer() && object().layer() == layers::player) {
        if (const auto music = scene::find<MusicScript>("GameMusic")) music->setHeartBeatMusic();
        GameDataScript::addNumOfPlayerDeaths();
    }
    countDeath();
    if (const auto body = get<RpgCharachterScript>()) body->setEnabled(false);
    DisableGroundShadow();
}

void LifeScript::stepCorpse() {
    if (destroyOnDeath && destroyCount <= sinksFrom) {
        // The sinking speeds up gradually. At 50 steps a second the factor is 0.001, so the first
        // step sinks 0.0001 m, and the whole run from 100 to 0 about half a metre.
        moveDownPosition = lerp(moveDownPosition, fullSinkingSpeed, time::stepSeconds / 20);
        object().setPosition(position() + axisUp * moveDownPosition);
        if (destroyCount == 0) return object().destroy();
    }
    // Sixty steps after the start of 260. The puddle takes x and z from the head but its height
    // from the root, so a raised head does not leave it in the air.
    if (destroyCount == bleedsAt && headCollider && bloodPuddlePrefab) {
        const Vec3 head = headCollider->position();
        scene::copy(*bloodPuddlePrefab, {head.x, position().y + puddleLift, head.z}, bloodPuddlePrefab->rotation());
    }
    --destroyCount;
}

void LifeScript::countSleeper(int change) const {
    if (object().nameContains("AI_Enemy")) {
        enemySleepingCount += change;
    } else if (object().nameContains("AI_Civilian")) {
        civilianSleepingCount += change;
    } else if (object().nameContains("AI_WatchDog")) {
        dogSleepingCount += change;
    }
}

void LifeScript::countDeath() const {
    // Tested before the names, so a monster called AI_Enemy is not counted as an enemy too.
    if (isMonster) {
        ++monsterDeadCount;
    } else if (object().nameContains("AI_Enemy")) {
        ++enemyDeadCount;
    } else if (object().nameContains("AI_Civilian")) {
        ++civilianDeadCount;
    } else if (object().nameContains("AI_WatchDog")) {
        ++dogDeadCount;
    }
}

void LifeScript::setLyingDown(bool lying) {
    const auto capsule = get<CharacterController>();
    if (!capsule) return;
    // Lying, the capsule is flattened and centred 0.51 ahead of the root, over the stretched-out
    // body. Standing, height 1 around 0.575 reaches from 0.075 to 1.075.
    capsule->setHeight(lying ? 0.1f : 1);
    capsule->setCenter(lying ? Vec3{0, 0.13f, 0.51f} : Vec3{0, 0.575f, 0});
}

void LifeScript::showGroundShadow(bool shown) {
    const Ref<Object> shadow = object().child("groundShadow");
    if (const auto look = shadow ? shadow->get<Renderer>() : nullptr) look->setEnabled(shown);
}

}  // namespace zel
