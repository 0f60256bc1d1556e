/*
 * Registers the vehicle component types, each under its class name. Tank is not among them,
 * because its pure virtual functions keep it from being created; its description reaches the
 * registry through the two agents that inherit it.
 */
#include "ai/vehicles/types.h"

#include "ai/vehicles/ai_car.h"
#include "ai/vehicles/plane_ai.h"
#include "ai/vehicles/tank_agent_script.h"
#include "ai/vehicles/tank_ai_script.h"
#include "ai/vehicles/truck_system_script.h"
#include "ai/vehicles/ufo.h"

namespace zel {

void addVehicleTypes(Registry& types) {
    types.add<TankAgentScript>("TankAgentScript");
    types.add<TruckSystemScript>("TruckSystemScript");
    types.add<TankAiScript>("TankAiScript");
    types.add<VehicleAIDrive>("VehicleAIDrive");
    types.add<VehicleNavMeshResize>("VehicleNavMeshResize");
    types.add<AI_Car>("AI_Car");
    types.add<PlaneAI>("PlaneAI");
    types.add<UFOmodule>("UFOmodule");
    types.add<UFObeamScript>("UFObeamScript");
}

}  // namespace zel
