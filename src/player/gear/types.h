#pragma once

namespace zel {

class Registry;

void addGearTypes(Registry& types);

}  // namespace zel
