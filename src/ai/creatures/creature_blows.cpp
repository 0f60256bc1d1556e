/*
 * Lands a creature's blows on its target, shoves the victim's navigation agent away and makes the
 * sounds of a fight. Both timed strikes share attackSwitch: it is true once a blow has landed, so
 * a clip that stays in its damage window for several steps hurts once. Whoever starts an attack
 * clip has to clear it, as Guardian::startAttack does. A push spans two calls, pushTarget and
 * later endPush, joined by pushedAgent.
 */
#include "ai/creatures/creature_agent.h"
#include "player/life/hit_messages.h"
#include "player/noise/sound_sensing_flags_script.h"
#include "world/sounds.h"

namespace zel {

namespace {

constexpr float timedBlowReach = 2;
constexpr float rearmMargin = 0.01f;  ///< Of the clip, before the second blow.
constexpr float chargeLandsFrom = 0.64f;
constexpr float chargeReach = 3;
constexpr float pushFactor = 20;  ///< Times the distance from the eye to the victim.

}  // namespace

void CreatureAgent::strike(std::string_view message, float damage) {
    // Taken before the message goes out, so nothing the victim does on being hit can move the
    // effect.
    const Vec3 blowPoint = targetPlayer->position() + axisUp;
    targetPlayer->send(message, damage);
    spawnAt(hitEffect(), blowPoint);
}

bool CreatureAgent::strikeTwice(float phase, const TimedBlow& first, const TimedBlow& second) {
    if (phase > first.to && phase <= second.from - rearmMargin) attackSwitch = false;
    const TimedBlow& blow = phase <= first.to ? first : second;
    if (attackSwitch || phase < blow.from || phase > blow.to || targetDistance > timedBlowReach) return false;
    strike(blow.message, blow.damage);
    attackSwitch = true;
    return true;
}

bool CreatureAgent::strikeAtEndOfCharge(float phase, float damage) {
    if (attackSwitch || phase < chargeLandsFrom || targetDistance > chargeReach) return false;
    strike(hits::meleeStrong, damage);
    attackSwitch = true;
    return true;
}

void CreatureAgent::pushTarget() {
    if (!targetAgent || !targetAgent->isOnMesh()) return;
    const Vec3 victim = targetAgent->position();
    targetAgent->resume();
    // A victim 1.5 m from the eye on the flat is sent towards a point 30 m behind it.
    targetAgent->setDestination(victim + flattened(victim - lookPoint->position()) * pushFactor);
    // Kept apart from targetAgent, so that endPush halts the one that was shoved even if the
    // target has changed since.
    pushedAgent = targetAgent;
    hasPushedThisStep = true;
}

// The path goes too, or whoever next resumed the agent would drag the victim along it.
void CreatureAgent::endPush() {
    if (pushedAgent) {
        pushedAgent->stop();
        pushedAgent->resetPath();
    }
    pushedAgent.reset();
}

void CreatureAgent::stopTargetAgent() {
    if (targetAgent) targetAgent->stop();
}

void CreatureAgent::placeMajorNoise() const {
    if (const auto noises = get<SoundSensingFlagsScript>()) noises->placetagHGun2(position());
}

void CreatureAgent::say(const Sound& sound, int times) const {
    for (int i = 0; i < times; ++i) sounds::playOneShot(object(), sound);
}

void CreatureAgent::playIdleGrowl(const Sound& growl) const {
    sounds::playIfIdle(object(), growl);
}

void CreatureAgent::silence() const {
    if (const auto source = get<AudioSource>()) source->stop();
}

}  // namespace zel
