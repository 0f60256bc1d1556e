/*
 * Chooses a target and turns it into driving, turret movement and armed weapons. A step of pursue
 * waits out the alert delay, settles on a target, then either engages it in sight or drives after
 * it. Arming only fills the burst counts, which the weapon steps spend later. Sight tests also
 * refresh targetDistance, so they do more than answer yes or no.
 */
#include "ai/vehicles/tank.h"
#include "world/sounds.h"

namespace zel {
namespace {

// Degrees to either side.
constexpr float turretView = 140;
constexpr float weaponView = 45;

constexpr float lowestGunPitch = 13;
constexpr float deadZone = 10;  ///< Neither weapon reaches a target this near.
constexpr int cannonCrew = 2;
constexpr int gunCrew = 3;

}  // namespace

// Sight is tested first, so targetDistance can be updated even when the target then falls outside
// the cone.
bool Tank::isOnFieldOfView(const Object& origin, const Object& target, float angle) {
    return isTargetOnSight(target) && senses::isInCone(origin, target, angle, visibilityDistance);
}

// The filter compares no distances itself. Each candidate seen overwrites targetDistance, which is
// why pursue looks at the chosen target again before engaging it.
Ref<Object> Tank::FindClosestVisibleTarget() {
    return senses::last(targetTagName, [this](const Object& candidate) {
        const bool isHidden = isCamouflaged(candidate);
        return !senses::isDead(candidate) && isTargetOnSight(candidate) && !senses::isDecoy(candidate) && !isHidden;
    });
}

void Tank::lookForEnemies() {
    if (!turretHead) return;
    // The target is stored even if it is out of view; only seeing it raises the alert.
    targetPlayer = FindClosestTarget();
    if (!targetPlayer || !isOnFieldOfView(*turretHead, *targetPlayer, turretView)) return;
    isOnAlertPursuit = true;
    agent->speed = runSpeed;
    GameDataScript::DisableHidingShadows();
    restartPickCountdown();
}

bool Tank::pursue() {
    agent->speed = runSpeed;
    if (attackedWait == 1) GameDataScript::DisableHidingShadows();
    if (isAlertDelayed()) return false;
    // The exchange clears the flag as it reads it, so the tank halts only on the first step after
    // patrolling.
    if (std::exchange(isPatroling, false)) Stop();

    if (!targetPlayer) targetPlayer = FindClosestTarget();
    if (!noLooking && turretHead && targetPlayer &&
        shouldPickAgain(isOnFieldOfView(*turretHead, *targetPlayer, turretView))) {
        // This may come back empty, in which case the pursuit is reset below.
        targetPlayer = FindClosestVisibleTarget();
    }
    if (!targetPlayer) {
        ResetAIPlayer();
        return false;
    }
    onTargetHeld();
    if (senses::isDead(*targetPlayer)) ResetAIPlayer();

    if (isTargetOnSight(*targetPlayer)) {
        engage(*targetPlayer);
    } else {
        GoToTarget(targetPlayer, true);
        turnTurret(*targetPlayer, false);
    }
    return true;
}

void Tank::engage(const Object& target) {
    // The count is shared by all tanks of the same kind, not held by each one.
    if (countFirstSighting(sightingsOfFamily())) {
        ai_State->showAllertMark(lookPoint);
        sounds::playOneShot(object(), allertSound);
    }
    targetLastKnownPosition = targetPlayer;
    turnTurret(target, true);
    // With noAttacking set, the turret still follows the target, but the tank neither arms nor
    // drives towards it.
    if (noAttacking) return;
    const float gap = object().distanceTo(target);
    armGun(target, gap);
    // Must follow armGun, since it also clears the gun's count. At a gap of 8, armGun may start a
    // burst and this call cancels it.
    armCannon(target, gap);
    GoToTarget(targetPlayer);
}

void Tank::turnTurret(const Object& target, bool isInSight) {
    // A stunned turret starts loading again from the beginning.
    if (vehicles::isStunned(turretLife)) return cannonShootInterval.restart();
    if (!turretHead) return;
    // Zero means no aim point yet, so easing starts at the muzzle rather than at the world's
    // origin.
    if (isInSight && targetLerpValue == Vec3{0}) targetLerpValue = cannonPoint->position();
    targetLerpValue = lerp(targetLerpValue, target.position(), time::delta() * aimingPanSpeed);
    // Looking at a point of its own height turns the turret sideways without tilting it.
    turretHead->lookAt({targetLerpValue.x, turretHead->position().y, targetLerpValue.z});
    if (isInSight) pitchBarrel(targetLerpValue);
}

void Tank::armGun(const Object& target, float gap) {
    if (gap > gunRange || tankOperators < gunCrew) return;
    if (!isOnFieldOfView(*gunY, target, weaponView)) {
        gunShootingCount = 0;
        return;
    }
    // A raised gun reads just under 360, so it never fires upwards.
    const float pitch = gunY->eulerAngles().x;
    // The pitch was read before this turn, so the test below judges where the gun pointed until
    // now.
    gunY->lookAt(senses::aimPoint(target));
    if (pitch < lowestGunPitch) MachineGunAttack();
}

void Tank::armCannon(const Object& target, float gap) {
    // The gun is silenced here too, even when the cause is a missing cannonY or a crew below two.
    if (gap <= deadZone || gap > cannonRange || tankOperators < cannonCrew || !cannonY) {
        gunShootingCount = cannonShootingCount = 0;
        return;
    }
    if (isOnFieldOfView(*cannonY, target, weaponView) && !vehicles::isStunned(turretLife)) CannonAttack();
}

}  // namespace zel
