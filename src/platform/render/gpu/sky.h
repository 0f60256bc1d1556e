#pragma once

#include "platform/render/gpu/triangles.h"
#include "platform/render/gpu/view.h"

namespace zel {

/// Fills what is still empty with the gradient, stars, sun and clouds. Expects premultiplied blending and no depth
/// writing, and a background in the fog's colour.
int drawSky(Triangles& triangles, const View& view);

}  // namespace zel
