/*
 * Resolves a shot: casts it, works out the damage and passes the hit to the handler for what was
 * struck. The handlers deliver a message with the damage to the target and spawn the matching
 * effects. Players and soldiers name their ammunition differently, so `playerFires` looks at the
 * gun and its selected kind, while `soldierFires` compares bullet type strings. Each of them is
 * false for the other sort of character.
 */
#include "player/body/rpg_charachter_script.h"
#include "player/life/hit_messages.h"
#include "player/weapons/hit_scan.h"
#include "state/weapon_damage.h"

namespace zel {
namespace {

constexpr float alienDamage = 90;
constexpr float dartDamage = 5;
constexpr float headFactor = 1.5f;
constexpr float helmetFactor = 0.25f;
constexpr float pistolEnergyScale = 0.5f;

bool isEnergySelected(int gun) {
    // The range is tested first, so `selectedAmmo` is not asked about being unarmed or about guns
    // past the shotgun.
    return gun >= guns::pistol && gun <= guns::shotgun && selectedAmmo(gun) == ammo::energyShot;
}

}  // namespace

// In manual aim the shot leaves from the camera, not from the given origin, so it goes where the
// player looks. A miss changes nothing, not even `hitTrailDistance`.
void RpgCharachterScript::fireRandomShot(const Object& origin, float min, float max, std::string_view functionMsg) {
    const auto hit = hit_scan::fire(isManualAiming ? *mainCameraTransform : origin, min, max, object());
    if (!hit) return;
    hitTrailDistance = hit->distance;
    // Only now is the point known, so the muzzle is turned to the hit after the shot has been
    // cast.
    if (const Ref<Object> muzzle = muzzleOf(gunInHand()); muzzle && isPlayerBody()) muzzle->lookAt(hit->point);

    const bool isAlien = object().nameContains("AI_Enemy_Alien");
    // An alien does the same damage at every distance; for others it depends on the distance and
    // the gun.
    const float damage = isAlien ? alienDamage : WeaponDamageSystem::getGunDamage(hit->distance, gunInHand());
    switch (hit_scan::classify(hit->object())) {
        case Struck::body: hitCharacter(*hit, functionMsg, damage); break;
        case Struck::head: hitHead(*hit, functionMsg, damage); break;
        case Struck::metal: hitMetal(*hit, functionMsg, damage); break;
        case Struck::prop: hitProp(*hit, damage); break;
        case Struck::scenery: hitScenery(*hit, damage); break;
        // A shield shows sparks, but no message is delivered, so the shot's damage goes no
        // further.
        case Struck::shield: spawnAt(metalHitEffect, hit->point); break;
    }
}

void RpgCharachterScript::hitCharacter(const RayHit& hit, std::string_view message, float damage) {
    hit_scan::deliver(hit, message, damage);
    showBlood(hit);
    showEnergy(hit);
    showEmp(hit);
}

// A head takes half as much again: 40 becomes 60. Darts are the exception: they send the sleep
// message with a small fixed damage and draw no blood.
void RpgCharachterScript::hitHead(const RayHit& hit, std::string_view message, float damage) {
    if (!playerFires(guns::pistol, ammo::darts)) return hitCharacter(hit, message, damage * headFactor);
    hit_scan::deliver(hit, hits::sleep, dartDamage);
    showEnergy(hit);
}

void RpgCharachterScript::hitMetal(const RayHit& hit, std::string_view message, float damage) {
    makeSilencedShotHeard(hit);
    // A helmet lets a quarter through, so 40 becomes 10. Other metal passes on the full damage,
    // and what it does is up to the receiver.
    hit_scan::deliver(hit, message, hit.object().name() == "HelmetCollider" ? damage * helmetFactor : damage);
    spawnAt(metalHitEffect, hit.point);
    showEnergy(hit);
    showEmp(hit);
}

void RpgCharachterScript::hitProp(const RayHit& hit, float damage) {
    makeSilencedShotHeard(hit);
    // An energy shot from either gun breaks the prop and is done, without the usual impact effect
    // or bullet message.
    if (playerFires(guns::shotgun, ammo::energyShot) || playerFires(guns::magnum, ammo::energyShot)) {
        hit_scan::deliver(hit, hits::objectBreak, damage);
        spawnAt(lowEnergyHitEffect, hit.point);
        return;
    }
    if (gunInHand() != guns::shotgun && !isAI && selectedAmmo(guns::magnum) == ammo::empShot) {
        hit_scan::deliver(hit, hits::emp, damage);
        return showEmp(hit);
    }

    if (gunInHand() == guns::pistol && isEnergySelected(guns::pistol)) showEnergy(hit);
    if (soldierFires({"23"})) {
        hit_scan::deliver(hit, hits::objectBreak, damage);
        spawnAt(lowEnergyHitEffect, hit.point);
        if (soundSenseTag) soundSenseTag->placetagObjects(hit.point);
    }
    spawnOn(hitObjectEffect, hit.point, hit.object());
    // The shotgun breaks props, whereas other guns send them an ordinary bullet message.
    hit_scan::deliver(hit, gunInHand() == guns::shotgun ? hits::objectBreak : hits::bullet, damage);
}

// Scenery gets a message too, so an object classed as scenery can still react to being shot.
void RpgCharachterScript::hitScenery(const RayHit& hit, float damage) {
    spawnOn(hitObjectEffect, hit.point, hit.object());
    hit_scan::deliver(hit, hits::bullet, damage);
    if (!isAI && isEnergySelected(gunInHand())) showEnergy(hit);
}

// Vehicles are known by their names and show the effect for objects. A suit is known by its layer
// and gives sparks in place of blood.
void RpgCharachterScript::showBlood(const RayHit& hit) const {
    Object& struck = hit.object();
    if (struck.nameContains("AI_Panzer") || struck.nameContains("AI_Vehicle")) {
        spawnOn(hitObjectEffect, hit.point, struck);
    } else {
        spawnAt(struck.layer() == layers::suit ? metalHitEffect : bloodEffect, hit.point);
    }
}

void RpgCharachterScript::showEnergy(const RayHit& hit) const {
    const bool isAnySelected =
        isEnergySelected(guns::pistol) || isEnergySelected(guns::magnum) || isEnergySelected(guns::shotgun);
    if (!(isAI ? soldierFires({"13", "23", "33"}) : isAnySelected)) return;
    const Ref<Object> effect = spawnAt(lowEnergyHitEffect, hit.point);
    // Spawning may yield nothing, so the effect is checked before it is scaled. A player's pistol
    // shows it at half size.
    if (effect && !isAI && gunInSlot() == guns::pistol) effect->setLocalScale(Vec3{pistolEnergyScale});
}

void RpgCharachterScript::showEmp(const RayHit& hit) const {
    if (playerFires(guns::magnum, ammo::empShot) || soldierFires({"22"}))
        spawnOn(empEffectPrefab, hit.point, hit.object());
}

// A silenced shot by the player still leaves a noise mark where it strikes, at the point of impact
// and not at the shooter. Soldiers leave none here.
void RpgCharachterScript::makeSilencedShotHeard(const RayHit& hit) const {
    if (isAI || !soundSenseTag || !isSilenced(gunInHand(), selectedAmmo(gunInHand()))) return;
    soundSenseTag->placetagSmallObjects(hit.point);
}

// The gun must be in hand; having the kind selected for a holstered gun is not enough.
bool RpgCharachterScript::playerFires(int gun, int kind) const {
    return !isAI && gunInHand() == gun && selectedAmmo(gun) == kind;
}

// A soldier's ammunition is read from `gunSelection`, and matching one of the listed types is
// enough.
bool RpgCharachterScript::soldierFires(std::initializer_list<std::string_view> bulletTypes) const {
    return isAI && std::ranges::find(bulletTypes, gunSelection->selectedBulletType) != bulletTypes.end();
}

}  // namespace zel
