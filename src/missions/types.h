#pragma once

namespace zel {

class Registry;

void addMissionTypes(Registry& types);

}  // namespace zel
