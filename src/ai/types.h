#pragma once

namespace zel {

class Registry;

void addAiTypes(Registry& types);

}  // namespace zel
