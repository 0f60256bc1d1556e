#pragma once

#include <DetourNavMesh.h>

#include <vector>

namespace zel::navigation {

/// Numbers the parts of a mesh that hang together, so that no search has to fail to learn that a place is out of reach.
class Islands {
public:
    static constexpr int none = 0;

    /// Of the polygons that have one of `flags`.
    Islands(const dtNavMesh& mesh, unsigned short flags);

    int of(dtPolyRef polygon) const { return numbers[indexOf(polygon)]; }

private:
    int indexOf(dtPolyRef polygon) const;
    void flood(dtPolyRef seed, int number, unsigned short flags);

    const dtNavMesh& mesh;
    std::vector<int> firstOfTile;
    std::vector<int> numbers;
};

/// Calls `visit(tile, polygon, reference)`.
template <class Visitor>
void forEachPolygon(const dtNavMesh& mesh, Visitor visit) {
    for (int slot = 0; slot < mesh.getMaxTiles(); ++slot) {
        const dtMeshTile& tile = *mesh.getTile(slot);
        for (int index = 0; tile.header && index < tile.header->polyCount; ++index) {
            visit(tile, tile.polys[index], mesh.getPolyRefBase(&tile) | index);
        }
    }
}

}  // namespace zel::navigation
