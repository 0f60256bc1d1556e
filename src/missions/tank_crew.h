#pragma once

#include <span>

#include "ai/soldier/agent_character_behaviors.h"
#include "ai/vehicles/tank_agent_script.h"

namespace zel {

/// Sends those of a crew who have been alarmed running for their tank, and boards those who have reached it.
inline void rallyCrew(std::span<const Ref<AgentNavMeshScript>> crew, const Ref<Object>& boardingPoint,
                      const Ref<TankAgentScript>& tank) {
    for (const auto& member : crew) AgentCharacterBehaviors::agentSetRunTo(member, boardingPoint);
    for (const auto& member : crew) AgentCharacterBehaviors::checkAgentGoTank(member, boardingPoint, tank);
}

}  // namespace zel
