#pragma once

#include "platform/render/mesh.h"

namespace zel {

/// A mesh whose triangles are ordered so that each chunk is one run of indices.
struct SceneryChunks {
    struct Chunk {
        Extent extent;
        int firstIndex = 0;
        int indexCount = 0;
        bool isTranslucent = false;
        /// For a chunk of leaves, where they clump: a chunk's extent is too coarse to tell whether a camera's
        /// line of sight passes through them.
        std::vector<Extent> leafClumps;
    };

    explicit SceneryChunks(const Mesh& whole);

    Mesh mesh;
    std::vector<Chunk> chunks;
    Extent extent;
};

}  // namespace zel
