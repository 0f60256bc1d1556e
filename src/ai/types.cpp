#include "ai/types.h"

#include "ai/common/state_marks.h"
#include "ai/common/triggers.h"
#include "platform/scene.h"

namespace zel {

void addAiTypes(Registry& types) {
    // In the order of the folders.
    types.add<AI_StateMarksScript>("AI_StateMarksScript");
    types.add<SeenTrigger>("SeenTrigger");
    types.add<InfiltrationTriggerScript>("InfiltrationTriggerScript");
    types.add<AreaEnemyMonitorTrigger>("AreaEnemyMonitorTrigger");
    types.add<WayPointOScript>("WayPointOScript");
}

}  // namespace zel
