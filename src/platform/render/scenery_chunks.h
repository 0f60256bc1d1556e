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
        bool hasLeaves = false;
    };

    explicit SceneryChunks(const Mesh& whole);

    Mesh mesh;
    std::vector<Chunk> chunks;
    Extent extent;
};

}  // namespace zel
