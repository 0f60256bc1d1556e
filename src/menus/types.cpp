#include "menus/types.h"

#include "platform/scene.h"

namespace zel {

void addMenuTypes([[maybe_unused]] Registry& types) {
    // In the order of the folders.
}

}  // namespace zel
