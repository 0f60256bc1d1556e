#pragma once

#include "platform/render/mesh.h"

namespace zel {

/// A skin over a stack of rings along +Y: the one shape that nearly every piece is.
struct Loft {
    struct Ring {
        float height = 0;
        Vec2 size{0};
        Vec2 offset{0};
        Paint paint;  ///< Of the stretch that leads up to this ring.
    };

    std::vector<Ring> rings;
    int sides = 0;  ///< 0 for rectangles.
    float bevel = 0;
    float roughness = 0;
    bool isOpen = false;
    std::uint64_t seed = 1;

    Mesh build() const;
};

/// A solid of the given width along X whose side view is `outline`, in (z, y). The outline may be concave.
Mesh extrude(std::vector<Vec2> outline, float width, Paint paint);

}  // namespace zel
