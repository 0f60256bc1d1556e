#pragma once

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include "platform/navigation/footprint.h"
#include "platform/navigation/ground.h"

struct rcCompactHeightfield;
struct rcConfig;

namespace zel::navigation {

// What lies under an obstacle stays in the mesh, with a flag of its own.
constexpr unsigned short openFlag = 1;
constexpr unsigned short blockedFlag = 2;

/// A tile in Detour's format. It is empty where nothing can be walked on.
struct TileData {
    std::unique_ptr<unsigned char, void (*)(void*)> bytes{nullptr, dtFree};
    int size = 0;
};

/// Turns the ground into tiles of a mesh that keeps a given distance from walls and drops.
class TileBaker {
public:
    TileBaker(const Ground& ground, float clearance);

    dtNavMeshParams meshParameters() const;
    const TriangleGrid& tiles() const { return grid; }
    std::vector<int> tilesUnder(const Footprint& obstacle) const;
    /// On all processors. The result does not depend on how many there are.
    std::vector<TileData> bake(std::span<const int> wanted, std::span<const Footprint> obstacles);

private:
    /// Where one could walk in a tile if it had no obstacles. It is kept, being half the work of a bake.
    struct OpenSpace {
        std::shared_ptr<rcCompactHeightfield> field;
        std::vector<unsigned char> areas;  ///< The field's own are overwritten by each bake.
    };

    rcConfig configFor(int tile) const;
    OpenSpace findOpenSpace(int tile) const;
    TileData bakeTile(int tile, std::span<const Footprint> obstacles);

    const Ground& ground;
    float clearance;
    float cellSize;
    int clearanceCells;
    int borderCells;
    TriangleGrid grid;
    std::vector<OpenSpace> openSpaces;  ///< By tile.
};

}  // namespace zel::navigation
