#include "missions/types.h"

#include "platform/scene.h"

namespace zel {

void addMissionTypes([[maybe_unused]] Registry& types) {
    // In the order of the folders.
}

}  // namespace zel
