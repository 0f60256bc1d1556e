#pragma once

#include "platform/render.h"

namespace zel {

/// Draws the sprites, panels and texts that the camera sees, far to near, into the bound target and the present
/// viewport. A perspective camera's are tested against the depth buffer; an orthographic camera's ignore it.
/// It leaves blending and the scissor off and depth testing and writing on.
void drawFlats(const Camera& camera);

}  // namespace zel
