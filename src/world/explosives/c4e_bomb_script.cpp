/*
 * Carries out a blast in delayed waves: burst() starts the effect and sound at once, then enemies
 * and props are hit after enemyRingDelay and players after playerRingDelay. Distances are measured
 * when a wave runs, so whoever has moved since is judged by the new place. Damage travels as
 * messages to the objects hit.
 */
#include "world/explosives/c4e_bomb_script.h"

#include "player/life/hit_messages.h"
#include "player/spawn.h"
#include "world/sounds.h"

namespace zel {
namespace {

// Metres beyond the full-damage ring.
constexpr float middleRing = 2;
constexpr float outerRing = 7;
constexpr float outerDamage = 100;

constexpr float blastHeight = 0.6f;
constexpr float targetHeight = 0.8f;
constexpr float sightRange = 200;

}  // namespace

void C4EBombScript::describe(Type<C4EBombScript>& type) {
    type.inherit<Explosive>();
    type.field("noSoundTag", &C4EBombScript::noSoundTag);
    type.shared("gazTankExplosionsCount", gazTankExplosionsCount);
}

void C4EBombScript::burst() {
    if (name() == "Gaz_tank") ++gazTankExplosionsCount;
    if (!noSoundTag) spawnAt(soundTagBomb, position());
    showBlast();
    sounds::playIfIdle(object());
    after(enemyRingDelay, [this] { KillEnemiesOnRange(); });
    after(enemyRingDelay, [this] { DestroyObjectsOnRange(); });
    after(playerRingDelay, [this] { KillPlayerOnRange(); });
}

void C4EBombScript::hurtCharacters(std::string_view tag) {
    for (const Ref<Object>& character : livingWithTag(tag)) {
        const float gap = object().distanceTo(*character);
        // With a bombRange of 10 and a bombDamage of 2000, a character at 8 takes 2000, at 11
        // takes 1000 and at 15 takes 100; beyond 17 nothing happens. Shelter counts only in the
        // two inner rings.
        if (gap <= bombRange + middleRing) {
            if (!isInLineOfSight(*character, tag)) continue;
            character->send(hits::bulletStrong, gap <= bombRange ? bombDamage : bombDamage / 2);
        } else if (gap <= bombRange + outerRing) {
            character->send(hits::bulletStrong, outerDamage);
        }
    }
}

void C4EBombScript::DestroyObjectsOnRange() {
    for (const Ref<Object>& prop : scene::findAllWithTag(tags::destructible)) {
        if (object().distanceTo(*prop) <= bombRange && isInLineOfSight(*prop, tags::destructible)) {
            prop->send(hits::objectBreak, bombDamage);
        }
    }
}

bool C4EBombScript::isInLineOfSight(const Object& target, std::string_view tag) const {
    if (!doRaycast) return true;
    const Vec3 from = position() + axisUp * blastHeight;
    const Vec3 to = target.position() + axisUp * targetHeight;
    // A ray misses a shape that it starts inside, and nothing shelters whoever stands on the bomb.
    constexpr float pointBlank = 0.6f;
    if (distance(from, to) < pointBlank) return true;
    const auto hit = physics::raycast(from, to - from, {.maxDistance = sightRange});
    // A ray that meets nothing counts as blocked.
    if (!hit) return false;
    // A vehicle's wheel or a gate's panel is a prop of its own on a root that is tagged otherwise.
    Object& struck = hit->object();
    // Matching the tag is enough, so one body standing before another does not shelter it.
    return struck.tag() == tag || struck.root().tag() == tag;
}

}  // namespace zel
