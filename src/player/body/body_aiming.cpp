/*
 * Runs the aim for as long as fire is held: each accepted press call casts a ray, moves and
 * colours the marker, and adds to `gunFireCharge`. The first call also raises the gun. Holding on
 * a target in range eases `aimingRandomNum` towards 0, while scenery sets it back. The marker's
 * place is then used to test for a wall in front of the character.
 */
#include "player/body/rpg_charachter_script.h"
#include "player/tags.h"
#include "player/weapons/hit_scan.h"
#include "state/game_data.h"
#include "state/weapon_damage.h"

namespace zel {
namespace {

constexpr float raiseSeconds = 0.1f;
constexpr float muzzleRestYaw = 270;
constexpr float markerAlpha = 0.7f;
constexpr Color onTargetColor{0, 1, 0, 1};
constexpr Color blockedColor{1, 0, 0, 1};
constexpr float spentDamage = 5;  ///< All that a bullet does beyond its range.
constexpr float offTargetSpread = 0.015f;
constexpr float wallDistance = 1;

/// The size that the marker settles at on a target.
float markerSizeAt(float distance) {
    // Grows with distance from a floor of 0.1, which holds up to 5 units: at 20 units it is 0.4.
    if (gunInSlot() != guns::shotgun) return std::max(distance / 50, 0.1f);
    const float usual = distance / 15 + 0.1f;
    // At 6 units the standard shot gives 0.5, the wide shot 1.2 (capped from 1.3) and the energy
    // shot 0.25.
    switch (selectedAmmo(guns::shotgun)) {
        case ammo::standard: return usual;
        case ammo::wideShot: return std::min(distance / 5 + 0.1f, 1.2f);
        case ammo::energyShot: return std::min(distance / 40 + 0.1f, 0.6f);
        default: return std::min(usual, 0.8f);
    }
}

}  // namespace

void RpgCharachterScript::PerformGunFirePress() {
    if (!canUseHands() || gunInSlot() == guns::unarmed) return;
    if (hidingShadows && !GameDataScript::isPlayerDiscovered) hidingShadows->setActive(false);
    if (gunFireCharge == 0) raiseGun();

    const Ref<Object> muzzle = muzzleOf(gunInSlot());
    // Comes before the wall test, which reads the marker's new position. The blocked colour goes
    // on last, over whatever `AimGun` chose.
    AimGun(isManualAiming ? *mainCameraTransform : *(muzzle ? muzzle : gun1Point));
    ++gunFireCharge;
    isUnableToFire = isWallTooClose();
    if (isUnableToFire) colorMarker(blockedColor);
}

// Turns the muzzle back to its rest yaw, so that a direction left from earlier aiming does not
// carry over.
void RpgCharachterScript::raiseGun() {
    charaAnim.fadeToLoop(gunInSlot() == guns::shotgun ? clips::ANIM_GUN3IDLE : clips::ANIM_GUN1IDLE, raiseSeconds);
    colorMarker({1, 1, 1, markerAlpha});
    if (const Ref<Object> muzzle = muzzleOf(gunInSlot())) muzzle->setLocalRotation(fromYaw(muzzleRestYaw));
}

void RpgCharachterScript::AimGun(const Object& origin) {
    const std::optional<RayHit> hit = hit_scan::aim(origin, object());
    // With nothing hit, the marker, its colour and the spread stay as they were.
    if (!hit) return;
    if (gunInSlot() == guns::pistol && selectedAmmo(guns::pistol) == ammo::laserSight) showLaser(true);

    Object& marker = aimTarget->object();
    // Seen head-on, the marker floats a metre short, so that it does not sink into what it marks.
    marker.setPosition(isManualAiming ? hit->point - origin.forward() : hit->point);
    if (isManualAiming) marker.setRotation(origin.rotation());

    // Beyond the gun's range, neither the marker's size nor the spread improves.
    if (WeaponDamageSystem::getGunDamage(hit->distance, gunInHand()) > spentDamage) {
        easeMarkerSize(markerSizeAt(hit->distance));
        aimingRandomNum = lerp(aimingRandomNum, 0, time::delta() * WeaponDamageSystem::aimingSpeed);
    }
    // Returning here keeps the spread eased above; only scenery goes on to the reset.
    if (hit_scan::classify(hit->object()) != Struck::scenery) return colorMarker(onTargetColor);

    aimAlpha = lerp(aimAlpha, markerAlpha, time::delta() * 4);
    colorMarker({1, 1, 1, aimAlpha});
    easeMarkerSize(gunInSlot() == guns::shotgun ? 0.8f : 0.6f);
    // Overrides the easing done earlier in the same call, so steadiness is not gained by aiming at
    // scenery.
    aimingRandomNum = offTargetSpread;
}

bool RpgCharachterScript::isWallTooClose() {
    // At what the marker marks: of something near, the marker itself floats beside the shoulder.
    headLookPoint->lookAt(aimTarget->position() + (isManualAiming ? mainCameraTransform->forward() : Vec3{0}));
    const std::optional<RayHit> hit = hit_scan::aim(*headLookPoint, object(), wallDistance);
    // Heads and bodies do not count as walls, so a character at arm's length can still be shot.
    return hit && hit->object().tag() != tags::head && hit->object().tag() != tags::body;
}

void RpgCharachterScript::easeMarkerSize(float size) {
    // Covers a share of the remaining gap on each call: with a share of 0.1, going from 0.6 to 0.1
    // starts with a step to 0.55.
    setMarkerSize(lerp(aimScaleXY, size, time::delta() * WeaponDamageSystem::aimingSpeed));
}

// The size is remembered even without a marker, because `easeMarkerSize` starts from it.
void RpgCharachterScript::setMarkerSize(float size) {
    aimScaleXY = size;
    if (aimTarget) aimTarget->object().setLocalScale({size, size, 1});
}

void RpgCharachterScript::colorMarker(Color color) {
    if (aimTarget) aimTarget->color = color;
}

void RpgCharachterScript::showLaser(bool shown) {
    if (laserTrail) laserTrail->setEnabled(shown);
}

}  // namespace zel
