/*
 * Makes turrets pick the nearest living player, warm up, aim and shoot. operate() runs the shared
 * sequence and leaves at the first step that fails, so fire() is reached only with a target in
 * range and in sight and the warm-up over. The subclasses differ in fire(): bursts from one
 * barrel, alternating shots from two, or an electric shot with a charge effect between shots. What
 * the ray strikes decides which message and effect follow.
 */
#include "world/machines/aiming_turrets.h"

#include "player/life/hit_messages.h"
#include "player/life/life_script.h"
#include "player/spawn.h"
#include "player/tags.h"
#include "player/weapons/hit_scan.h"
#include "world/sounds.h"

namespace zel {

void AimingTurret::describe(Type<AimingTurret>& type) {
    type.inherit<Turret>();
    type.field("headLookPoint", &AimingTurret::headLookPoint).required();
    type.field("fireMgunSound", &AimingTurret::fireMgunSound);
    type.field("turretOnSound", &AimingTurret::turretOnSound);
    type.field("soundTagHGun", &AimingTurret::soundTagHGun);
    type.state("warmupCount", &AimingTurret::warmupCount);
}

void AimingTurret::operate() {
    // A dead turret leaves its display as it is; a disabled or EMP-hit one is shown as not
    // engaged.
    if (turretLife && turretLife->isDead) return;
    if (!isEnabled || (turretLife && turretLife->isEMPhit)) return showEngaged(false);

    targetPlayer = nearestTarget();
    // The order matters: the later checks need a target, and seesTarget() also turns headLookPoint
    // and updates the count of blocked rays.
    const bool engaged = targetPlayer && isTargetInRange() && seesTarget();
    showEngaged(engaged);
    if (!engaged) {
        // A target that is lost from range or sight costs a full new warm-up.
        if (targetPlayer) warmupCount = warmupFrames;
        return standDown();
    }
    if (warmUp()) return;

    GameDataScript::DisableHidingShadows();
    panTowards(targetPlayer->position() + axisUp * aimHeight);
    fire();
}

Ref<Object> AimingTurret::nearestTarget() const {
    Ref<Object> nearest;
    for (const Ref<Object>& candidate : scene::findAllWithTag(tags::player)) {
        const auto life = candidate->get<LifeScript>();
        if (!life || life->isDead) continue;
        if (!nearest || object().distanceTo(*candidate) < object().distanceTo(*nearest)) nearest = candidate;
    }
    return nearest;
}

bool AimingTurret::seesTarget() {
    constexpr float sightRange = 40;
    constexpr int blockedRaysToLose = 60;
    headLookPoint->lookAt(targetPlayer->position() + axisUp);
    if (const auto hit = hit_scan::aim(*headLookPoint, object(), sightRange)) {
        // Sight is lost only after 60 blocked rays in a row, so brief cover does not stop the
        // fire. A ray that reaches a player clears the count, and one that meets nothing leaves it
        // unchanged.
        sightStoopedCount = hit->object().root().tag() == tags::player ? 0 : sightStoopedCount + 1;
    }
    return sightStoopedCount < blockedRaysToLose;
}

bool AimingTurret::warmUp() {
    if (warmupCount == 0) return false;
    // From a full count, the second call reaches warmupFrames - 2 and plays the sound, once in
    // each warm-up. A target glimpsed for a single call makes no noise.
    if (--warmupCount == warmupFrames - 2) sounds::playOneShot(object(), turretOnSound);
    return true;
}

void AimingTurret::fireBullet(const Gun& gun, float spread) {
    const auto hit = shoot(gun, spread);
    // Without a hit there is no message, effect or sound.
    if (!hit) return;
    const Struck struck = hit_scan::classify(hit->object());
    hit_scan::deliver(*hit, struck == Struck::prop ? hits::objectBreak : hits::bullet, bulletDamage);
    const bool isFlesh = struck == Struck::body || struck == Struck::head;
    const bool isMetal = struck == Struck::metal || struck == Struck::shield;
    spawnAt(isFlesh ? bloodEffect : isMetal ? metalHitEffect : hitObjectEffect, hit->point);
    sounds::playOneShot(object(), fireMgunSound);
    spawnAt(soundTagHGun, hit->point);
}

void CSingleBarrelTurretScript::describe(Type<CSingleBarrelTurretScript>& type) {
    type.inherit<AimingTurret>();
    type.field("gunPoint1", &CSingleBarrelTurretScript::gunPoint1).required();
    type.field("fireTrail1", &CSingleBarrelTurretScript::fireTrail1).required();
}

void CSingleBarrelTurretScript::onStart() {
    AimingTurret::onStart();
    gunPoint1->setActiveRecursively(false);
}

void CSingleBarrelTurretScript::fire() {
    constexpr int burstShots = 10;
    constexpr float spread = 0.03f;
    // After ten shots only the pause timer runs. The call in which it ends just clears fireCount,
    // so the next burst begins in a later call.
    if (fireCount >= burstShots) {
        if (frameCount2.tick()) fireCount = 0;
    } else if (isShotDue()) {
        fireBullet({gunPoint1, fireTrail1, 0.1f, 2.2f}, spread);
        ++fireCount;
    }
}

void DoubleBarrelTurretScript::describe(Type<DoubleBarrelTurretScript>& type) {
    type.inherit<AimingTurret>();
    type.field("gunPoint1", &DoubleBarrelTurretScript::gunPoint1).required();
    type.field("gunPoint2", &DoubleBarrelTurretScript::gunPoint2).required();
    type.field("fireTrail1", &DoubleBarrelTurretScript::fireTrail1).required();
    type.field("fireTrail2", &DoubleBarrelTurretScript::fireTrail2).required();
}

void DoubleBarrelTurretScript::onStart() {
    AimingTurret::onStart();
    gunPoint1->setActiveRecursively(false);
    gunPoint2->setActiveRecursively(false);
}

void DoubleBarrelTurretScript::fire() {
    constexpr float spread = 0.024f;
    if (!isShotDue()) return;
    fireBullet({shotSwitch ? gunPoint1 : gunPoint2, shotSwitch ? fireTrail1 : fireTrail2, 0.2f, 1.1f}, spread);
    // Flips only after a shot, so the barrels take strict turns however long the wait between
    // shots.
    shotSwitch = !shotSwitch;
}

void ElectricTurretAIScript::describe(Type<ElectricTurretAIScript>& type) {
    type.inherit<AimingTurret>();
    type.field("gunPoint", &ElectricTurretAIScript::gunPoint).required();
    type.field("fireTrail", &ElectricTurretAIScript::fireTrail).required();
    type.field("chargeEffect", &ElectricTurretAIScript::chargeEffect);
}

void ElectricTurretAIScript::onStart() {
    AimingTurret::onStart();
    gunPoint->setActiveRecursively(false);
    showCharge(false);
}

void ElectricTurretAIScript::fire() {
    constexpr float spread = 0.02f;
    // Asked once and kept, so that the charge effect and the shot agree: the effect is hidden only
    // in the call that fires.
    const bool isDue = isShotDue();
    showCharge(!isDue);
    if (!isDue) return;
    // Played before the ray is cast, so a shot that hits nothing is still heard.
    sounds::playOneShot(object(), fireMgunSound);
    if (const auto hit = shoot({gunPoint, fireTrail, 0.5f, 1.5f}, spread)) strike(*hit);
}

void ElectricTurretAIScript::showCharge(bool shown) {
    if (chargeEffect) chargeEffect->setActive(shown);
}

void ElectricTurretAIScript::strike(const RayHit& hit) const {
    const std::string& tag = hit.object().tag();
    const bool isPlayerSide = tag == tags::player || tag == tags::playerHead;
    if (isPlayerSide) hit_scan::deliver(hit, hits::cannon, bulletDamage);
    if (tag == tags::destructible) hit_scan::deliver(hit, hits::objectBreak, bulletDamage);
    // Anything else that is struck, such as a wall, gets the effect but no message.
    spawnAt(isPlayerSide ? bloodEffect : hitObjectEffect, hit.point);
}

}  // namespace zel
