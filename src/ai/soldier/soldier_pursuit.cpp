/*
 * Steers the soldier once he is on alert. pursue() settles on a target, takes it up, and then
 * fights it if it is in sight, goes after it if not, or stands down if he is one who hides. The
 * sight checks leave the distance and the gun's aim point behind for the attack code. The first
 * sighting starts a timer for startHiding(), which picks the point that runToHidingPoint() makes
 * his new post.
 */
#include "ai/soldier/agent_nav_mesh_script.h"
#include "ai/soldier/gunfighting.h"
#include "player/body/rpg_charachter_script.h"
#include "player/noise/body_voice.h"
#include "player/noise/sound_flag_expire_script.h"
#include "state/weapon_damage.h"

namespace zel {

namespace {

constexpr float viewHalfAngle = 85;
constexpr int stepsToFirstShot = 20;
constexpr float secondsBeforeHiding = 3;
constexpr int alertDelayInHiding = 20;

}  // namespace

bool AgentNavMeshScript::isTargetOnSight(const Object& target) {
    if (senses::isDecoy(target)) {
        soundAllertLevel = 0;
        return false;
    }
    // Stored before the ray is cast, so even a failed look moves the gun's goal.
    lookAtGunpointLerp = senses::aimPoint(target);
    const std::optional<RayHit> hit = eye.look(lookAtGunpointLerp, visibilityDistance);
    if (!hit) return false;
    const std::string& tag = hit->object().root().tag();
    // The root's tag is compared, not the object, so a limb counts as its body, and another
    // character with the right tag in the line of sight counts too.
    if (tag != targetTagName && tag != (isAlly() ? tags::head : tags::playerHead)) return false;
    targetDistance = hit->distance;
    return true;
}

bool AgentNavMeshScript::isAhead(const Object& target) const {
    return senses::isInCone(object(), target, viewHalfAngle, visibilityDistance);
}

bool AgentNavMeshScript::isOnFieldOfView(const Object& target) {
    // Sight comes first, so distance and aim point are updated even for a target behind him.
    return isTargetOnSight(target) && isAhead(target);
}

void AgentNavMeshScript::pursue() {
    isOnAlertPursuit = true;
    agent->speed = playerRpgObject->runSpeed;
    if (attackedWait == 1 && noAttacking) ai_State->showAllertMark(head());
    if (isAlertDelayed()) return;
    // The exchange makes Stop() run only in the step that ends the patrol.
    if (std::exchange(isPatroling, false)) Stop();

    const bool isInSight = keepOrChangeTarget();
    if (!targetPlayer) return ResetAIPlayer();
    takeUpTarget();

    if (isInSight) {
        engage();
    } else if (isHiding) {
        ResetAIPlayer();
    } else {
        isOnPursuit = true;
        GoToTarget(isWaitingForPath() ? GetNextPatrolPoint() : targetPlayer);
    }
    // A target with another tag lasts for this step only; the next one has to pick afresh.
    if (targetPlayer->tag() != targetTagName) targetPlayer = nullptr;
}

void AgentNavMeshScript::takeUpTarget() {
    if (!isAlly() && targetPlayer != currentTargetPlayer) {
        // The former target's agent is let go before the new target is recorded and passed to
        // SetTarget().
        releaseTargetAgent();
        currentTargetPlayer = targetPlayer;
    }
    if (senses::isDeadOrAsleep(*targetPlayer)) {
        ResetAIPlayer();
    } else {
        SetTarget(targetPlayer);
        if (targetAgent) targetAgent->updatePosition = targetAgent->updateRotation = true;
    }
    if (targetPlayer->nameContains(mainPlayerName) && object().nameContains("Enemy")) {
        LifeScript::isPlayerOnPursuit = true;
    }
}

bool AgentNavMeshScript::keepOrChangeTarget() {
    // A portal or a saucer may have taken the target out of the scene.
    if (!targetPlayer || !targetPlayer->isActive()) targetPlayer = FindClosestTarget();
    const bool isInSight = targetPlayer && isTargetOnSight(*targetPlayer);
    if (noLooking || !shouldPickAgain(isInSight && isAhead(*targetPlayer))) return isInSight;
    // With no one in sight he stands down; the neighbours' alarm may call him back to the last known place.
    targetPlayer = FindClosestVisibleTarget();
    // The search may have tested several candidates, each writing distance and aim point. Looking
    // once more makes these belong to the chosen one.
    return targetPlayer && isTargetOnSight(*targetPlayer);
}

void AgentNavMeshScript::engage() {
    // Must come before ShootGun(): the first sighting sets the 20 counts that hold back the first
    // shot.
    noteSighting();
    if (!isHiding) keepInRange();
    targetLastKnownPosition = targetPlayer;
    InitialTargetLerpValues();
    if (!noAttacking && !MelleeAttack()) ShootGun();
}

void AgentNavMeshScript::noteSighting() {
    if (countFirstSighting(playerSeenCount)) {
        ai_State->showAllertMark(head());
        playerRpgObject->playerSounds->PlayExclAlert();
        if (const auto voice = get<BodyVoice>()) voice->Shout();
        gunShootPauseCount.setRemaining(stepsToFirstShot);
        // Set for every soldier on his first sighting; startHiding() itself turns away those who
        // do not hide.
        after(secondsBeforeHiding, [this] { startHiding(); });
    } else if (!isPlayerSeen && targetPlayer->nameContains(mainPlayerName) && object().nameContains("AI_Civilian")) {
        isPlayerSeen = true;
        ++civilianSeenCount;
    }
}

void AgentNavMeshScript::keepInRange() {
    const int gun = playerRpgObject->gunSelection->selectedGunIndex;
    // With a gun range of 15 he goes on at 15 and halts at 14.9. isOnPursuit makes him halt once,
    // not in every step.
    if (targetPlayer->distanceTo(object()) >= WeaponDamageSystem::getGunRange(gun, visibilityDistance)) {
        isOnPursuit = true;
        GoToTarget(targetPlayer);
    } else if (isOnPursuit) {
        Stop();
        isOnPursuit = false;
    }
}

void AgentNavMeshScript::startHiding() {
    // isHidingActive keeps a later timer from choosing another point while he is on his way.
    if (!isHiding || isHidingActive) return;
    isHidingActive = true;
    hidingPoint = FindFurthesHidePoint();
}

void AgentNavMeshScript::runToHidingPoint() {
    // Cleared in each step of the run, so that an earlier alert or hit does not linger. On arrival
    // the hiding point replaces both patrol points, and patrol() then keeps him there.
    isOnPursuit = isOnAlertPursuit = agentLife->isAttacked = false;
    soundAllertLevel = majorNoise;
    agent->speed = playerRpgObject->runSpeed;
    if (!GoToTarget(hidingPoint)) return;
    isHidingActive = false;
    isOnOnePosition = true;
    patrolPoint = originPatrolPoint = hidingPoint;
    attackedWait = alertDelayInHiding;
    ResetAIPlayer();
}

Ref<Object> AgentNavMeshScript::FindFurthesHidePoint() const {
    Ref<Object> furthest;
    float most = 0;
    for (const Ref<Object>& point : scene::findAllWithTag(tags::hidePoint)) {
        const float away = point->distanceTo(object());
        // The current hiding point is passed over, so a second flight leads elsewhere, and so is a
        // point at exactly the origin. Of points 12, 30 and 30 away, the first at 30 wins.
        if (away <= most || point == hidingPoint || point->position() == Vec3{0}) continue;
        furthest = point;
        most = away;
    }
    return furthest;
}

}  // namespace zel
