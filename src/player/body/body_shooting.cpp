/*
 * Fires the player's gun when the button is let go, and shows the flash and the tracer.
 * `PerformGunFireRelease` calls `firePlayerGun`, which charges the battery, takes the rounds from
 * the ammo slot and casts the rays through `castVolley`. The clip, the shot count and the sound
 * follow only if that succeeded. The flash is put away by a timer.
 */
#include "player/body/rpg_charachter_script.h"
#include "state/game_data.h"
#include "state/mission/mission_monitor.h"

namespace zel {

using namespace clips;

namespace {

constexpr float flashSeconds = 0.04f;
constexpr float tracerWidths[] = {0.2f, 0.15f, 0.3f, 0.1f};
constexpr float shotgunTracerLength = 6;
constexpr float dartFlashWidth = 0.2f;

}  // namespace

void RpgCharachterScript::PerformGunFireRelease() {
    if (!canUseHands() || gunInSlot() == guns::unarmed) return;
    showLaser(false);
    // The charge is 0 when a hit or a stride has cancelled it, and then there is no shot to
    // release.
    if (gunFireCharge == 0) return;

    hideMarker();
    gunFireCharge = 0;
    aimAlpha = 0;
    // With a wall in the way `firePlayerGun` is not called, so neither battery nor rounds are
    // spent and no dry click is heard.
    if (!isUnableToFire && !firePlayerGun()) return playerSounds->PlayDryGun();
    if (hidingShadows && !GameDataScript::isPlayerDiscovered) hidingShadows->setActive(true);
}

bool RpgCharachterScript::firePlayerGun() {
    const int gun = gunInSlot();
    // The battery pays first, even when no round is left.
    if (!payCharge(playerVolley(gun, selectedAmmo(gun)).charge)) return false;
    setMarkerSize(restingAimScale);
    if (!(gun == guns::shotgun ? ShootShotGun() : ShootHandGun())) return false;

    playFireClip(gun);
    ++MissionMonitor::playerGunShots;
    playerSounds->PlayGunFire(gun, ammoSlot(gun).getState(), ammoSlot(gun).isOn);
    return true;
}

bool RpgCharachterScript::payCharge(float cost) {
    if (cost <= 0) return true;
    battery->DischargeBatt(cost);
    // This is read after the payment, so a payment that leaves the battery discharged refuses this
    // very shot.
    return !battery->isDischarged;
}

bool RpgCharachterScript::ShootHandGun() {
    const int gun = gunInHand();
    if (isHandGun(gun)) {
        const Volley& volley = playerVolley(gun, selectedAmmo(gun));
        GearSetting& slot = ammoSlot(gun);
        const bool isDart = playerFires(guns::pistol, ammo::darts);
        // Darts are drawn through a call of their own, apart from bullets.
        if (!(isDart ? slot.useTranq(volley.rounds) : slot.useBullets(volley.rounds))) return false;
        castVolley(gun, volley);
    }
    // The aim opens to its widest after the shot; any sooner, and `castVolley` would use this
    // value instead of the aim the player had settled.
    aimingRandomNum = widestSpread;
    return true;
}

bool RpgCharachterScript::ShootShotGun() {
    const Volley& volley = playerVolley(guns::shotgun, selectedAmmo(guns::shotgun));
    if (!ammoSlot(guns::shotgun).useBullets(volley.rounds)) return false;
    castVolley(guns::shotgun, volley);
    return true;
}

void RpgCharachterScript::castVolley(int gun, const Volley& volley) {
    Object& muzzle = *muzzleOf(gun);
    // A volley without a spread of its own takes the current aim's. A spread of 0.1 is passed on
    // as the range -0.1 to 0.1.
    const float spread = volley.spread.value_or(aimingRandomNum);
    const Quat aimed = muzzle.localRotation();
    for (int ray = 0; ray < volley.rays; ++ray) {
        // The player's muzzle turns to each hit, for the tracer; the next pellet must not stray on from there.
        muzzle.setLocalRotation(aimed);
        fireRandomShot(muzzle, -spread, spread, volley.message);
    }
    // There is one flash for the whole volley, however many rays it has.
    ShowMuzzleFlash(hitTrailDistance);
}

void RpgCharachterScript::playFireClip(int gun) {
    const std::string_view handGunClip = gun == guns::magnum ? ANIM_GUN2FIRE : ANIM_GUN1FIRE;
    charaAnim.playOnce(gun == guns::shotgun ? ANIM_GUN3FIRE : handGunClip);
    charaAnim.thenLoop(gun == guns::shotgun ? ANIM_GUN3IDLE : ANIM_GUN1IDLE);
}

bool RpgCharachterScript::IsPlayingShootAnim() const {
    return charaAnim.isPlayingAny({ANIM_GUN1FIRE, ANIM_GUN2FIRE, ANIM_GUN3FIRE});
}

void RpgCharachterScript::ShowMuzzleFlash(float distance) {
    const int gun = gunInHand();
    const Ref<Object> muzzle = muzzleOf(gun);
    if (!muzzle) return;

    const bool isDart = playerFires(guns::pistol, ammo::darts);
    // For a dart the muzzle object itself is stretched to the distance; otherwise it goes back to
    // its plain size.
    muzzle->setLocalScale(isDart ? Vec3{dartFlashWidth, dartFlashWidth, distance} : Vec3{1});
    muzzle->setActiveRecursively(true);
    if (const Ref<Object> tracer = tracerOf(gun)) {
        const float reach = gun == guns::shotgun ? shotgunTracerLength : distance;
        const float inherited = tracer->isWithin(*muzzle) ? muzzle->localScale().z : 1;
        // A tracer inside the muzzle object is stretched along with it, so that scale is divided
        // out. For a dart at distance 10 the muzzle's z is 10 and the tracer gets 10 / 10 = 1,
        // which still spans 10. A scale of 0 gives length 0 instead of a division by zero. There
        // are four widths, so a gun with a tracer must be numbered 1 to 4.
        tracer->setLocalScale({tracerWidths[gun - 1], tracerWidths[gun - 1], inherited > 0 ? reach / inherited : 0});
    }
    // The gun is captured by value, so changing guns during the flash still hides the muzzle that
    // fired.
    after(flashSeconds, [this, gun] { hideMuzzleFlash(gun); });
}

void RpgCharachterScript::hideMuzzleFlash(int gun) {
    if (const Ref<Object> muzzle = muzzleOf(gun)) muzzle->setActiveRecursively(false);
    if (const Ref<Object> tracer = tracerOf(gun)) {
        tracer->setLocalScale({0.3f, 0.3f, 0.1f});
    }
}

}  // namespace zel
