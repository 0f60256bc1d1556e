/*
 * Spends the bursts that pursuit has armed. The gun fires a ray and deals its damage at once,
 * whereas the cannon places a fused shell near the target. Both report their shot as a sound and
 * as a noise, and show a flash that is hidden after a moment.
 */
#include "ai/vehicles/tank.h"
#include "player/noise/sound_sensing_flags_script.h"
#include "player/weapons/hit_scan.h"
#include "state/weapon_damage.h"
#include "world/explosives/c4e_bomb_script.h"
#include "world/sounds.h"

namespace zel {
namespace {

constexpr float gunSpread = 0.05f;
constexpr int gunNumber = 4;
constexpr float flashSeconds = 0.04f;

}  // namespace

void Tank::stepGun() {
    // The interval timer advances only during a burst, so time spent idle does not bring the next
    // shot closer.
    if (gunShootingCount < 1) return;
    if (gunShootInterval.tick()) {
        fireRandomShot(*gunPoint, -gunSpread, gunSpread);
        report(tankGunSound);
    }
    --gunShootingCount;
}

void Tank::stepCannon() {
    // Without a turret head the count stays as it is instead of running down.
    if (cannonShootingCount < 1 || !turretHead) return;
    // A burst can outlast its target.
    if (cannonShootInterval.tick() && targetPlayer) fireShell();
    --cannonShootingCount;
    onCannonStep();
}

void Tank::fireRandomShot(const Object& origin, float min, float max) {
    const std::optional<RayHit> hit = hit_scan::fire(origin, min, max, object());
    // A ray that meets nothing leaves no effect or tracer, but stepGun still reports the shot.
    if (!hit) return;
    spawnAt(strike(*hit), hit->point);
    ShowGunMuzzleFlash(2 * hit->distance);
}

/// Deals the damage, and gives the effect that suits what was struck.
Ref<Object> Tank::strike(const RayHit& hit) const {
    const float damage = WeaponDamageSystem::getGunDamage(hit.distance, gunNumber);
    Object& struck = hit.object();
    if (struck.tag() == targetTagName || struck.tag() == tags::playerHead) {
        // Damage goes to the root, so a hit on a child object reaches the whole body. Breakable
        // objects below receive theirs directly.
        struck.root().send(hits::bulletStrong, damage, Receiver::optional);
        return struck.layer() == layers::suit ? effectOnArmour(bloodEffect) : bloodEffect;
    }
    if (struck.tag() == tags::energyShield) return effectOnArmour(hitObjectEffect);
    if (struck.tag() == tags::destructible) struck.send(hits::objectBreak, damage, Receiver::optional);
    return hitObjectEffect;
}

/// The shell does not fly: it appears near the target, with a fuse for the time of flight.
void Tank::fireShell() {
    ShowCannonMuzzleFlash();
    // The scatter is applied to x and z alone. With an accuracy of 2 the shell lands inside a
    // square 4 wide, at the target's own height.
    Vec3 impact = targetPlayer->position();
    impact.x += gameRandom().range(-cannonAccuracy, cannonAccuracy);
    impact.z += gameRandom().range(-cannonAccuracy, cannonAccuracy);
    // The prefab must carry a C4EBombScript, because the result is used without a test.
    const Ref<C4EBombScript> shell = spawnAt(cannonShellPrefab, impact)->get<C4EBombScript>();
    // The fuse grows with the last measured sight distance. With a delay of 1.2 and a range of 20,
    // a target at 10 gives 1.2 seconds and one at 20 gives 2.4. A range of 0 would divide by zero,
    // so it gives no fuse.
    shell->timeTickSec = cannonRange == 0 ? 0 : 2 * shellExplodeDelay * targetDistance / cannonRange;
    shell->bombRange = shellRange;
    report(tankCannonSound);
}

/// The bang, for the player's ears and for the soldiers'.
void Tank::report(const Sound& sound) const {
    // Only the audible bang needs the turret head; the noise is placed at the tank's position
    // regardless.
    if (turretHead) sounds::playOneShot(*turretHead, sound);
    if (const auto noise = get<SoundSensingFlagsScript>()) noise->placetagHGun2(position());
}

void Tank::ShowGunMuzzleFlash(float tracerLength) {
    // Stretches the trail to suit the shot: a hit 12 away gives a length scale of 24.
    gunFireTrail->setLocalScale({0.1f, 0.1f, tracerLength});
    gunPoint->setActiveRecursively(true);
    after(flashSeconds, [this] {
        gunFireTrail->setLocalScale({0.3f, 0.3f, 0.1f});
        gunPoint->setActive(false);
    });
}

void Tank::ShowCannonMuzzleFlash() {
    cannonPoint->setActiveRecursively(true);
    after(flashSeconds, [this] { cannonPoint->setActive(false); });
}

}  // namespace zel
