#include "platform/ui/flat_pass.h"

namespace zel {

void drawFlats(const Camera& /*camera*/) {}

}  // namespace zel
