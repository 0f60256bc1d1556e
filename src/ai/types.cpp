/*
 * Enters the AI component types in the registry under fixed names, leaving creatures and vehicles
 * to functions of their own.
 */
#include "ai/types.h"

#include "ai/common/state_marks.h"
#include "ai/common/triggers.h"
#include "ai/creatures/types.h"
#include "ai/soldier/ai_alice_script.h"
#include "ai/soldier/look_at.h"
#include "ai/vehicles/types.h"
#include "platform/scene.h"

namespace zel {

// The names are plain strings: renaming a class does not change the name it is registered under. A
// new soldier type needs its own line here.
void addAiTypes(Registry& types) {
    // In the order of the folders.
    types.add<AI_StateMarksScript>("AI_StateMarksScript");
    types.add<SeenTrigger>("SeenTrigger");
    types.add<InfiltrationTriggerScript>("InfiltrationTriggerScript");
    types.add<AreaEnemyMonitorTrigger>("AreaEnemyMonitorTrigger");
    types.add<WayPointOScript>("WayPointOScript");
    addCreatureTypes(types);
    types.add<AgentNavMeshScript>("AgentNavMeshScript");
    types.add<AI_AliceScript>("AI_AliceScript");
    types.add<LookAtEachOther>("LookAtEachOther");
    types.add<LookAtObject>("LookAtObject");
    types.add<WallDetectionScript>("WallDetectionScript");
    addVehicleTypes(types);
}

}  // namespace zel
