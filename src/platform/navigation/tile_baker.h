#pragma once

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include "platform/navigation/footprint.h"
#include "platform/navigation/ground.h"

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
    std::vector<TileData> bake(std::span<const int> wanted, std::span<const Footprint> obstacles) const;

private:
    rcConfig configFor(int tile) const;
    TileData bakeTile(int tile, std::span<const Footprint> obstacles) const;

    const Ground& ground;
    float clearance;
    float cellSize;
    int clearanceCells;
    int borderCells;
    TriangleGrid grid;
};

}  // namespace zel::navigation
