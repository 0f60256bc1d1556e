#pragma once

namespace zel {

class Registry;

void addPlayerTypes(Registry& types);

}  // namespace zel
