#include "ai/soldier/agent_character_behaviors.h"

#include "ai/vehicles/tank_agent_script.h"
#include "player/noise/sound_flag_expire_script.h"

namespace zel {

namespace {

constexpr float crewSpeed = 3;
constexpr int crewPatrolWait = 3;
constexpr float boardingReach = 1.3f;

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

bool AgentCharacterBehaviors::checkAgentGoTank(const Ref<AgentNavMeshScript>& agent, const Ref<Object>& tankPosition,
                                               const Ref<TankAgentScript>& tank) {
    if (!agent || !tank || tank->isWrecked()) return false;
    Object& member = agent->object();
    if (!member.isActive() || senses::isDeadOrAsleep(member)) return false;
    if (member.distanceTo(*tankPosition) > boardingReach) return false;
    member.setActive(false);
    if (++tank->tankOperators > 1) tank->isRunning = true;
    return true;
}

}  // namespace zel
