#pragma once

#include "platform/ui/font.h"

namespace zel {

struct OutlineEdge {
    Vec2 from;
    Vec2 to;
};

/// The glyph of closed outlines, given in the field's pixels. FreeType's own fields take over 2 ms a letter, which
/// shows as a hitch whenever a page of new text appears.
Glyph distanceField(std::span<const OutlineEdge> edges);

}  // namespace zel
