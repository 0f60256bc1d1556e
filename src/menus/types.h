#pragma once

namespace zel {

class Registry;

void addMenuTypes(Registry& types);

}  // namespace zel
