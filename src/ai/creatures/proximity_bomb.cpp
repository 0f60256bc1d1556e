#include "ai/creatures/proximity_bomb.h"

#include "player/life/hit_messages.h"
#include "player/spawn.h"
#include "world/sounds.h"

namespace zel {

namespace {

constexpr float warningFactor = 3;  ///< Times `explodeDistance`.
constexpr int warningBlinks = 2;
constexpr float outerRing = 7;  ///< Metres beyond the full-damage ring.
constexpr float outerDamage = 100;

}  // namespace

void ProximityBombScript::describe(Type<ProximityBombScript>& type) {
    type.inherit<Explosive>();
    type.field("dogAgent", &ProximityBombScript::dogAgent).required();
    type.field("explodeDistance", &ProximityBombScript::explodeDistance);
    type.state("targetPlayer", &ProximityBombScript::targetPlayer);
}

void ProximityBombScript::onStart() {
    Explosive::onStart();
    partEmmissionRate = 0;
}

void ProximityBombScript::onStep() {
    Explosive::onStep();
    targetPlayer = dogAgent ? dogAgent->dogTarget() : nullptr;
    if (!targetPlayer || isDead) return;
    const float away = object().distanceTo(*targetPlayer);
    if (away <= explodeDistance) {
        Explode();
        isTimeBomb = false;
    }
    partEmmissionRate = away <= warningFactor * explodeDistance ? warningBlinks : 0;
}

void ProximityBombScript::burst() {
    spawnAt(soundTagBomb, position());
    showBlast();
    if (!sounds::audibleSource(object())) log::error("NO EXPLOSION SOUND!!");
    sounds::playIfIdle(object());
    after(enemyRingDelay, [this] {
        KillEnemiesOnRange();
        DestroyObjectsOnRange();
    });
    after(playerRingDelay, [this] { KillPlayerOnRange(); });
}

void ProximityBombScript::hurtCharacters(std::string_view tag) const {
    for (const Ref<Object>& character : scene::findAllWithTag(tag)) {
        if (!character->get<LifeScript>() || senses::isDead(*character)) continue;
        const float away = object().distanceTo(*character);
        if (away <= 2 * bombRange) {
            character->send(hits::bulletStrong, away <= bombRange ? bombDamage : bombDamage / 2);
        } else if (away <= bombRange + outerRing) {
            character->send(hits::bulletStrong, outerDamage);
        }
    }
}

void ProximityBombScript::DestroyObjectsOnRange() const {
    for (const Ref<Object>& prop : scene::findAllWithTag(tags::destructible)) {
        if (object().distanceTo(*prop) <= bombRange) prop->send(hits::objectBreak, bombDamage);
    }
}

}  // namespace zel
