#pragma once

namespace zel {

class Registry;

void addStateTypes(Registry& types);

}  // namespace zel
