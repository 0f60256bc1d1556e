/*
 * Runs a cannon that shells the first enemy its monitor reports while someone with the trigger tag
 * stands in its trigger. Each frame onFrame checks that the mount is alive, not stunned and
 * manned, then looks for a target at intervals, turns towards it and fires when the shot timer is
 * full. The steps share the smoothed aim point baseLookAtLerp: aim moves it, and shoot drops the
 * shell around it. No projectile flies; the shell appears at the impact point with a delay that
 * stands for its flight.
 */
#include "world/machines/mounted_cannon_script.h"

#include "player/life/life_script.h"
#include "player/spawn.h"
#include "world/explosives/c4e_bomb_script.h"

namespace zel {
namespace {

constexpr float lobHeight = 30;
constexpr float recoilDistance = 0.7f;
constexpr float recoilReturnRate = 6;

}  // namespace

void MountedCannonScript::describe(Type<MountedCannonScript>& type) {
    type.field("barrel", &MountedCannonScript::barrel).required();
    type.field("mountBase", &MountedCannonScript::mountBase).required();
    type.field("triggerTag", &MountedCannonScript::triggerTag);
    type.field("isEnabled", &MountedCannonScript::isEnabled);
    type.field("changeTagToTrigger", &MountedCannonScript::changeTagToTrigger);
    type.field("muzzleFlashEffect", &MountedCannonScript::muzzleFlashEffect);
    type.field("enemyMonitor", &MountedCannonScript::enemyMonitor).required();
    type.field("panSpeed", &MountedCannonScript::panSpeed);
    type.field("panUpdateSec", &MountedCannonScript::panUpdateSec);
    type.field("cannonMinRange", &MountedCannonScript::cannonMinRange);
    type.field("cannonMaxRange", &MountedCannonScript::cannonMaxRange);
    type.field("cannonShellPrefab", &MountedCannonScript::cannonShellPrefab).required();
    type.field("shellRange", &MountedCannonScript::shellRange);
    type.field("shellExplodeDelay", &MountedCannonScript::shellExplodeDelay);
    type.field("cannonAccuracy", &MountedCannonScript::cannonAccuracy);
    type.field("shootIntervalSec", &MountedCannonScript::shootIntervalSec);
    type.field("cannonSound", &MountedCannonScript::cannonSound);
    type.field("soundTagBomb", &MountedCannonScript::soundTagBomb);
}

void MountedCannonScript::onCreate() {
    baseLife = mountBase->get<MachineLifeScript>();
    // The authored position is kept because each shot pushes the barrel away from it and aim eases
    // it back.
    barrelLerpValue = barrel->localPosition();
}

// The cannon itself takes the trigger tag, and must not count as its own crew.
void MountedCannonScript::onTriggerStay(const Collider& other) {
    if (other.object().tag() == triggerTag && !other.object().isWithin(object())) isEnabled = true;
}

void MountedCannonScript::onTriggerExit(const Collider& other) {
    if (other.object().tag() == triggerTag) isEnabled = false;
}

void MountedCannonScript::onFrame() {
    if (baseLife.isSet() && baseLife->isDead) {
        // The mount takes the damage, so its death is passed on to the cannon's own LifeScript, if
        // it has one.
        if (const auto mainLife = get<LifeScript>()) mainLife->isDead = true;
        return;
    }
    // A stun leaves the tag and both timers as they were, so loading resumes where it stopped.
    if (baseLife && baseLife->isEMPhit) return;
    if (!isEnabled) return object().setTag("Untagged");
    if (changeTagToTrigger) object().setTag(triggerTag);

    timer_update += time::delta();
    if (timer_update >= panUpdateSec) checkTarget();
    // Without a target timer_shoot stands still but is not reset, so time already loaded counts
    // for the next target.
    if (!enemyDesKa) return;
    aim();
    timer_shoot += time::delta();
    if (timer_shoot >= shootIntervalSec) shoot();
}

void MountedCannonScript::checkTarget() {
    timer_update = 0;
    enemyDesKa = false;
    const Ref<Object> target = enemyMonitor->firstEnemy();
    if (!target) return;
    // The position is sampled once per check, so between checks the gun aims at where the target
    // was.
    baseLookAtValue = target->position();
    targetDistance = distance(position(), baseLookAtValue);
    enemyDesKa = targetDistance > cannonMinRange;
}

void MountedCannonScript::aim() {
    baseLookAtLerp = lerp(baseLookAtLerp, baseLookAtValue, time::delta() * panSpeed);
    // Using the mount's own height keeps it level, while the barrel looks above the target to
    // suggest a lobbed shot.
    mountBase->lookAt({baseLookAtLerp.x, mountBase->position().y, baseLookAtLerp.z});
    barrel->lookAt(baseLookAtLerp + axisUp * lobHeight);
    barrel->setLocalPosition(lerp(barrel->localPosition(), barrelLerpValue, time::delta() * recoilReturnRate));
}

void MountedCannonScript::shoot() {
    timer_shoot = 0;
    if (muzzleFlashEffect) muzzleFlashEffect->play();
    if (const auto source = get<AudioSource>()) source->playOneShot(cannonSound);

    // The smoothed point is used, so a shell fired during a turn lands where the gun points and
    // not yet on the target.
    Vec3 impact = baseLookAtLerp;
    impact.x += gameRandom().range(-cannonAccuracy, cannonAccuracy);
    impact.z += gameRandom().range(-cannonAccuracy, cannonAccuracy);
    const auto shell = scene::copy(*cannonShellPrefab, impact, noRotation).get<C4EBombScript>();
    // With the defaults, a target at 25 m gives 1.2 * (25 / 50) * 2 = 1.2 s, and one at 50 m gives
    // 2.4 s.
    shell->timeTickSec = shellExplodeDelay * (targetDistance / cannonMaxRange) * 2;
    shell->bombRange = shellRange;
    // The exchange yields false for the first shell and true for each later one.
    shell->noSoundTag = std::exchange(shellSoundTagFirst, true);

    barrel->setPosition(barrel->position() - barrel->forward() * recoilDistance);
    spawnAt(soundTagBomb, position());
}

}  // namespace zel
