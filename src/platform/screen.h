#pragma once

#include "platform/maths.h"

namespace zel::screen {

/// Pixels.
glm::ivec2 size();
/// For the window, when it has been resized.
void setSize(glm::ivec2 pixels);

}  // namespace zel::screen
