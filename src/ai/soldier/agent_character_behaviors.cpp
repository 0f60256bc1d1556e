#include "ai/soldier/agent_character_behaviors.h"

#include "player/noise/sound_flag_expire_script.h"

namespace zel {

namespace {

constexpr float crewSpeed = 3;
constexpr int crewPatrolWait = 3;

}  // namespace

void AgentCharacterBehaviors::agentSetRunTo(const Ref<AgentNavMeshScript>& agent, const Ref<Object>& destination) {
    if (!agent || !agent->object().isActive() || !agent->agent) return;
    AgentNavMeshScript& soldier = *agent;
    if (soldier.soundAllertLevel != majorNoise && !soldier.agentLife->isAttacked) return;
    if (soldier.noAttacking && !soldier.isOnAlertPursuit) return;

    if (!soldier.noAttacking) {
        soldier.SetAllPatrolPoints(destination);
        soldier.isSoundDetected = soldier.agentLife->isAttacked = soldier.isOnOnePosition = false;
        soldier.noLooking = soldier.noAttacking = true;
        soldier.patrolWaitCount = 0;
        soldier.patrolWait = crewPatrolWait;
    }
    soldier.agent->speed = crewSpeed;
    soldier.isPatroling = true;
    soldier.isOnAlertPursuit = false;
}

}  // namespace zel
