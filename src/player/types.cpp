#include "player/types.h"

#include "platform/scene.h"

namespace zel {

void addPlayerTypes([[maybe_unused]] Registry& types) {
    // In the order of the folders.
}

}  // namespace zel
