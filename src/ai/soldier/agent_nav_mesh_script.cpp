#include "ai/soldier/agent_nav_mesh_script.h"

#include "ai/soldier/gunfighting.h"
#include "player/body/rpg_charachter_script.h"
#include "player/noise/sound_flag_expire_script.h"

namespace zel {

namespace {

constexpr float eyeDepth = 0.2f;

}  // namespace

void AgentNavMeshScript::describe(Type<AgentNavMeshScript>& type) {
    using Soldier = AgentNavMeshScript;
    type.inherit<PatrolAgent>();
    type.field("aimingPanSpeed", &Soldier::aimingPanSpeed);
    type.field("shootInterval", &Soldier::shootInterval);
    type.field("isHiding", &Soldier::isHiding);
    type.field("ignoreIsAttacked", &Soldier::ignoreIsAttacked);
    type.field("ignoreMinorAllert", &Soldier::ignoreMinorAllert);
    type.field("ignoreMajorAllert", &Soldier::ignoreMajorAllert);
    type.field("gotoSoundSense", &Soldier::gotoSoundSense);
    type.field("navigateDoors", &Soldier::navigateDoors);
    type.field("meleeHitEffectPrefab", &Soldier::meleeHitEffectPrefab);
    type.state("isOnPursuit", &Soldier::isOnPursuit);
    type.state("isHidingActive", &Soldier::isHidingActive);
    type.shared("playerSeenCount", playerSeenCount);
    type.shared("civilianSeenCount", civilianSeenCount);
    type.message(soundSenseMessage, &Soldier::SoundSenseMsg);
}

void AgentNavMeshScript::SetTarget(const Ref<Object>& target) {
    targetPlayer = target;
    targetAgent = target ? target->get<NavAgent>() : nullptr;
}

Vec3 AgentNavMeshScript::getAdjustedYTargetPos(const Object& target) {
    return target.get<NavAgent>() ? senses::aimPoint(target) : Vec3{0};
}

void AgentNavMeshScript::PointIdleAnim(const Object& other) {
    if (isOnAlertPursuit || !agentLife->isAwakeAndAlive()) return PointIdleStop();
    if (!std::exchange(playerRpgObject->isPointing, true)) {
        ai_State->showAllertMark(head());
        playerRpgObject->playerSounds->PlayExclAlert();
    }
    gunfighting::face(object(), other.position());
}

void AgentNavMeshScript::PointIdleStop() {
    playerRpgObject->isPointing = false;
}

void AgentNavMeshScript::onCreate() {
    playerRpgObject = get<RpgCharachterScript>();
    agentLife = get<LifeScript>();
}

void AgentNavMeshScript::onStart() {
    Object& lookPoint = *playerRpgObject->headLookPoint;
    lookPoint.setLocalPosition({Vec2(lookPoint.localPosition()), eyeDepth});
    setUpAgent(lookPoint, playerRpgObject->walkSpeed);
    agent->baseOffset = 0;
    agent->resume();
    if (agent->stoppingDistance == 0) agent->stoppingDistance = storedStoppingDistance;
    storedStoppingDistance = agent->stoppingDistance;
    gunShootPauseCount.start(shootInterval);
}

void AgentNavMeshScript::onStep() {
    if (ignoreIsAttacked) agentLife->isAttacked = false;
    if (haltIfHelpless(*agentLife)) return lieStill();
    if (agentLife->isAttacked && noAttacking) {
        noAttacking = noLooking = false;
        isOnAlertPursuit = true;
        targetPlayer = FindClosestTarget();
    }

    const bool isRunningForCover = isHiding && isHidingActive && hidingPoint;
    if (isRunningForCover) return runToHidingPoint();
    if (isPatroling) patrol();
    if (!noLooking && !isAlly()) heedNeighbours();
    if (agentLife->isAttacked || isOnAlertPursuit) pursue();
}

void AgentNavMeshScript::onFrame() {
    if (!agentLife->isAwakeAndAlive() || agentLife->isEMPhit || agentLife->isFreezehit) return;
    if (isOnAlertPursuit) {
        turnAndAim();
        updateClosestTarget();
    }
    landBlow();
}

Ref<Object> AgentNavMeshScript::head() const {
    return agentLife->headCollider ? agentLife->headCollider->object() : object();
}

void AgentNavMeshScript::lieStill() {
    releaseTargetAgent();
    if (agentLife->isAwakeAndAlive()) return;
    standDown();
    isOnPursuit = isSoundDetected = agentLife->isAttacked = false;
    if (isAlly()) targetLastKnownPosition = nullptr;
}

// Only once: a sleeper who did it in every step would pin a living ally to the spot.
void AgentNavMeshScript::releaseTargetAgent() {
    if (targetAgent && targetAgent->isOnMesh()) targetAgent->stop();
    targetAgent = nullptr;
}

void AgentNavMeshScript::Stop() {
    if (!agent->isOnMesh()) return;
    agent->stop();
    playerRpgObject->IdleNM_Agent(isOnPursuit);
    agent->speed = playerRpgObject->walkSpeed;
}

void AgentNavMeshScript::ResetAIPlayer() {
    standDown();
    isOnPursuit = agentLife->isAttacked = false;
    Stop();
}

}  // namespace zel
