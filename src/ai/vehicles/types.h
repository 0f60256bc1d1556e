#pragma once

namespace zel {

class Registry;

void addVehicleTypes(Registry& types);

}  // namespace zel
