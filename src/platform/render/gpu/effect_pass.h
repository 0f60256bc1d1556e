#pragma once

#include "platform/render/gpu/triangles.h"
#include "platform/render/gpu/view.h"

namespace zel {

/// Draws the lines and particles that the view sees. Expects premultiplied blending and no depth writing.
int drawEffects(Triangles& triangles, const View& view);

}  // namespace zel
