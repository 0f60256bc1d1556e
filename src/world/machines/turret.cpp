/*
 * Holds the frame loop, panning, firing rhythm and tracer that gun turrets share, and the basic
 * turret built on them. onFrame hands over to operate, where the basic turret checks its target,
 * pans, waits for isShotDue and passes what shoot hit to strike.
 */
#include "world/machines/turret.h"

#include "player/life/hit_messages.h"
#include "player/spawn.h"
#include "player/tags.h"
#include "player/weapons/hit_scan.h"

namespace zel {
namespace {

constexpr float flashSeconds = 0.05f;
constexpr Vec3 restingTrail{0.1f};

}  // namespace

void Turret::describe(Type<Turret>& type) {
    type.field("turretHead", &Turret::turretHead).required();
    type.field("activeColor", &Turret::activeColor);
    type.field("isEnabled", &Turret::isEnabled);
    type.field("bulletDamage", &Turret::bulletDamage);
    type.field("attackDistance", &Turret::attackDistance);
    type.field("turretPanSpeed", &Turret::turretPanSpeed);
    type.field("shotInterval", &Turret::shotInterval);
    type.field("hitObjectEffect", &Turret::hitObjectEffect);
    type.field("bloodEffect", &Turret::bloodEffect);
    type.field("metalHitEffect", &Turret::metalHitEffect);
    type.field("targetPlayer", &Turret::targetPlayer);
}

void Turret::onFrame() {
    if (time::scale() > 0 && turretHead) operate();
}

void Turret::showEngaged(bool engaged) {
    if (activeColor) activeColor->color = engaged ? Color{0, 1, 0} : Color{1, 0, 0};
}

void Turret::panTowards(Vec3 point) {
    // The aim point is eased and the head looks straight at it, so the head trails a moving
    // target.
    targetLerpValue = lerp(targetLerpValue, point, time::delta() * turretPanSpeed);
    turretHead->lookAt(targetLerpValue);
}

bool Turret::isShotDue() {
    // With an interval of 15, fifteen calls return false and the sixteenth fires. The count is
    // kept while nobody calls, so a turret that engages again goes on from there.
    if (frameCount++ < shotInterval) return false;
    frameCount = 0;
    return true;
}

std::optional<RayHit> Turret::shoot(const Gun& gun, float spread) {
    const auto hit = hit_scan::fire(*gun.point, -spread, spread, object());
    // A ray that meets nothing shows neither flash nor tracer.
    if (!hit) return {};
    gun.point->setActiveRecursively(true);
    // An impact 6 m away gives a length scale of 6 / 1.5 = 4.
    gun.trail->setLocalScale({gun.trailWidth, gun.trailWidth, hit->distance / gun.trailLength});
    // The gun is captured by value because callers pass a temporary that is gone when the flash
    // ends.
    after(flashSeconds, [gun] {
        gun.point->setActive(false);
        gun.trail->setLocalScale(restingTrail);
    });
    return hit;
}

void TurretAIScript::describe(Type<TurretAIScript>& type) {
    type.inherit<Turret>();
    type.field("gunPoint", &TurretAIScript::gunPoint).required();
    type.field("fireTrail", &TurretAIScript::fireTrail).required();
}

void TurretAIScript::operate() {
    constexpr float spread = 0.02f;
    // The order matters: isTargetInRange dereferences targetPlayer, so that has to be tested
    // first.
    const bool engaged = isEnabled && targetPlayer && isTargetInRange();
    showEngaged(engaged);
    if (!engaged) return;
    panTowards(targetPlayer->position());
    if (!isShotDue()) return;
    if (const auto hit = shoot({gunPoint, fireTrail}, spread)) strike(*hit);
}

void TurretAIScript::strike(const RayHit& hit) const {
    const std::string& tag = hit.object().tag();
    // The tag comes from the part that was hit, but the message goes to the root of its hierarchy.
    // A head shot differs by message, not by damage.
    Object& victim = hit.object().root();
    if (tag == tags::body || tag == tags::player || tag == tags::head) {
        victim.send(tag == tags::head ? hits::bulletStrong : hits::bullet, bulletDamage);
        spawnAt(bloodEffect, hit.point);
    } else if (tag == tags::metalBody) {
        victim.send(hits::bulletStrong, bulletDamage);
        spawnAt(metalHitEffect, hit.point);
    } else {
        spawnAt(hitObjectEffect, hit.point);
    }
}

}  // namespace zel
