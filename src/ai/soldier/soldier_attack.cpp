/*
 * Picks whom the soldier fights, turns his body and gun towards them, and deals his blows and
 * shots. Aim runs in pairs: a goal, and a smoothed value that chases it in turnAndAim(). Looking
 * for a visible target goes through isTargetOnSight(), which also writes targetDistance, so the
 * melee checks use the distance of the last successful look. A blow takes two steps:
 * MelleeAttack() starts the clip, and landBlow() does the damage later in it.
 */
#include "ai/soldier/agent_nav_mesh_script.h"
#include "ai/soldier/gunfighting.h"
#include "player/body/rpg_charachter_script.h"

namespace zel {

namespace {

constexpr float meleeReach = 0.9f;
constexpr float meleeDamage = 50;
constexpr float blowLandsAt = 0.3f;
constexpr float secondsBetweenPicks = 1;

}  // namespace

Ref<Object> AgentNavMeshScript::FindClosestTarget() const {
    return gunfighting::closestTarget(*this);
}

Ref<Object> AgentNavMeshScript::FindClosestVisibleTarget() {
    return gunfighting::visibleTarget(*this, [this](const Object& target) { return isTargetOnSight(target); });
}

void AgentNavMeshScript::InitialTargetLerpValues() {
    lookAtLerp = targetPlayer->position();
    // An empty smoothed value is filled at once, without easing, because turnAndAim() skips it
    // while empty. Later calls only move the body's goal.
    if (!lookATLerpValue) {
        lookATLerpValue = lookAtLerp;
        gunfighting::face(object(), lookAtLerp);
    }
    if (!lookAtGunpointLerpValue) {
        lookAtGunpointLerpValue = lookAtLerp;
        playerRpgObject->selectedAIGunPoint->lookAt(lookAtLerp);
    }
}

void AgentNavMeshScript::turnAndAim() {
    if (length(agent->velocity()) >= gunfighting::turningBelowSpeed) {
        // On the move he is not turned here, but the smoothed value keeps up with the target, so
        // that turning resumes from there and not from an old direction.
        if (targetPlayer) lookATLerpValue = lookAtLerp = targetPlayer->position();
        return;
    }
    const float blend = time::delta() * static_cast<float>(aimingPanSpeed);
    if (lookATLerpValue) {
        lookATLerpValue = lerp(*lookATLerpValue, lookAtLerp, blend);
        gunfighting::face(object(), *lookATLerpValue);
    }
    if (lookAtGunpointLerpValue) {
        lookAtGunpointLerpValue = lerp(*lookAtGunpointLerpValue, lookAtGunpointLerp, blend);
        playerRpgObject->selectedAIGunPoint->lookAt(*lookAtGunpointLerpValue);
    }
}

void AgentNavMeshScript::updateClosestTarget() {
    timer_updateClosestTarget += time::delta();
    if (timer_updateClosestTarget < secondsBetweenPicks) return;
    timer_updateClosestTarget = 0;
    const Ref<Object> visible = FindClosestVisibleTarget();
    if (!visible || visible == targetPlayer) return;
    targetPlayer = visible;
    lookAtLerp = visible->position();
}

bool AgentNavMeshScript::MelleeAttack() {
    if (playerRpgObject->IsAnimatingMelee()) return true;
    if (targetDistance < meleeReach) {
        playerRpgObject->MeleeAttackButNM_Agent();
        isMeleeAttack = true;
    }
    return false;
}

void AgentNavMeshScript::landBlow() {
    if (!isMeleeAttack || !targetPlayer || targetDistance > meleeReach) return;
    if (!playerRpgObject->IsAnimatingMelee() || playerRpgObject->MeleeAnimTime_Agent() < blowLandsAt) return;
    // Cleared before the strike, so one clip does damage once.
    isMeleeAttack = false;
    gunfighting::strike(*targetPlayer, meleeDamage, meleeHitEffectPrefab);
    playerRpgObject->MeleeAttackSoundNM_Agent();
}

void AgentNavMeshScript::ShootGun() {
    if (!playerRpgObject->IsArmedNM_Agent()) return;
    if (gunShootPauseCount.tick()) playerRpgObject->ShootGunNM_Agent();
}

}  // namespace zel
