#pragma once

#include "platform/render/mesh.h"

namespace zel {

/// Leaves within a few metres, and the extent of each of their triangles: a chunk's extent is too coarse to tell
/// whether a camera's line of sight passes through them.
struct LeafClump {
    Extent extent;
    std::vector<Extent> leaves;
};

/// A mesh whose triangles are ordered so that each chunk is one run of indices.
struct SceneryChunks {
    struct Chunk {
        Extent extent;
        int firstIndex = 0;
        int indexCount = 0;
        bool isTranslucent = false;
        std::vector<LeafClump> leafClumps;  ///< Only in a chunk of leaves, which holds nothing else.
    };

    explicit SceneryChunks(const Mesh& whole);

    Mesh mesh;
    std::vector<Chunk> chunks;
    Extent extent;
};

}  // namespace zel
