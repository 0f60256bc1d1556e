#include "world/types.h"

#include "world/props/switches.h"

namespace zel {

void addWorldTypes(Registry& types) {
    types.add<OnOffObjectState>("OnOffObjectState");
    types.add<CopyRotation>("CopyRotation");
}

}  // namespace zel
