#include "state/types.h"

#include "platform/scene.h"

namespace zel {

void addStateTypes([[maybe_unused]] Registry& types) {
    // In the order of the folders.
}

}  // namespace zel
