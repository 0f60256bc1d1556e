#include "ai/types.h"

#include "platform/scene.h"

namespace zel {

void addAiTypes([[maybe_unused]] Registry& types) {
    // In the order of the folders.
}

}  // namespace zel
