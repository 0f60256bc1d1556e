#pragma once

namespace zel {

class Registry;

void addWorldTypes(Registry& types);

}  // namespace zel
