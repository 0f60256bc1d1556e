/*
 * Keeps a turret's life, its EMP stun and its death. Bullet and melee messages go straight to
 * BulletHit, while an EMP hit sets a timed stun first and then does its damage the same way.
 */
#include "world/machines/turret_life_script.h"

#include "player/life/hit_messages.h"
#include "player/spawn.h"
#include "world/parts.h"
#include "world/sounds.h"

namespace zel {

void TurretLifeScript::describe(Type<TurretLifeScript>& type) {
    type.field("life", &TurretLifeScript::life);
    type.field("armor", &TurretLifeScript::armor);
    type.field("turretHead", &TurretLifeScript::turretHead).required();
    type.field("explosionEffectPrefab", &TurretLifeScript::explosionEffectPrefab);
    type.field("explosionSound", &TurretLifeScript::explosionSound);
    type.state("isDead", &TurretLifeScript::isDead);
    type.state("isEMPhit", &TurretLifeScript::isEMPhit);
    for (const auto hit : {hits::bullet, hits::bulletStrong, hits::melee, hits::meleeStrong}) {
        type.message(hit, &TurretLifeScript::BulletHit);
    }
    type.message(hits::emp, &TurretLifeScript::EMPHit);
}

void TurretLifeScript::onStep() {
    if (isEMPhit && empHitCount.tick()) isEMPhit = false;
}

void TurretLifeScript::BulletHit(float damage) {
    if (damage <= 0 || isDead) return;
    life -= damage;
    if (life <= 0) PlayDead();
}

void TurretLifeScript::EMPHit(float damage) {
    empHitCount.restart();
    // Set before the damage is looked at, so an EMP hit of zero damage still stuns, unlike on a
    // MachineLifeScript.
    isEMPhit = true;
    BulletHit(damage);
}

void TurretLifeScript::PlayDead() {
    isDead = true;
    switchFirst<Collider>(object(), false);
    sounds::playOneShot(object(), explosionSound);
    if (!turretHead) return;
    // The effect needs the head's position, so it is spawned before the head is destroyed.
    spawnAt(explosionEffectPrefab, turretHead->position());
    turretHead->setActive(false);
    turretHead->destroy();
}

}  // namespace zel
