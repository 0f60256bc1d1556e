#pragma once

#include "ai/soldier/agent_nav_mesh_script.h"

namespace zel {

class TankAgentScript;

/// Orders that mission rules give a tank's crew, again in every frame. A missing or destroyed member is skipped.
struct AgentCharacterBehaviors {
    /// Once he has heard a major noise or been hit, he runs to the destination, blind to everything else.
    static void agentSetRunTo(const Ref<AgentNavMeshScript>& agent, const Ref<Object>& destination);
    /// Boards him if he has reached the place, and says whether it did. The second to board starts the tank.
    static bool checkAgentGoTank(const Ref<AgentNavMeshScript>& agent, const Ref<Object>& tankPosition,
                                 const Ref<TankAgentScript>& tank);
};

}  // namespace zel
