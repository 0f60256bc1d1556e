#pragma once

namespace zel {

class Registry;

/// The creatures and the bosses.
void addCreatureTypes(Registry& types);

}  // namespace zel
