#pragma once

#include "platform/render/gpu/gl.h"
#include "platform/render/scenery.h"
#include "platform/render/scenery_chunks.h"

namespace zel {

/// One run of triangles: a chunk of scenery, or the opaque or translucent pieces of a model.
struct Solid {
    const gl::MeshBuffer* mesh = nullptr;
    int firstIndex = 0;
    int indexCount = 0;
    Extent extent;
    Color color;
    int layer = 0;
    bool isTranslucent = false;
    bool castsShadow = false;
    std::span<const LeafClump> leafClumps;  ///< As the scenery chunk's.

    const Scenery* scenery = nullptr;
    const gl::Texture* colorMap = nullptr;
    Vec4 colorMapPlace{0};  ///< Its low corner, and 1 / its size.

    const Model* model = nullptr;
    bool isFading = false;  ///< Opaque pieces that the model's own alpha makes translucent.
    std::vector<Vec4> boneRows;

    void draw(gl::Program& program) const;
};

/// All that might be drawn in this frame, posed and on the graphics device.
struct DrawList {
    static DrawList gather();

    std::vector<Solid> solids;
    std::vector<PointLight> lamps;
    /// Differs whenever the scenery that casts shadows does.
    std::uint64_t sceneryStamp = 0;
};

}  // namespace zel
