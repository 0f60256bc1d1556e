/*
 * Gives all polygons that are linked to one another the same number, by flooding from each polygon
 * that has none yet. The numbers hold only as long as the mesh keeps its tiles.
 */
#include "platform/navigation/islands.h"

namespace zel::navigation {

Islands::Islands(const dtNavMesh& source, unsigned short flags) : mesh(source) {
    for (int slot = 0; slot < mesh.getMaxTiles(); ++slot) {
        // Tiles with 3, 0 and 2 polygons start at 0, 3 and 3. New entries are 0, which is none.
        firstOfTile.push_back(static_cast<int>(numbers.size()));
        if (const dtMeshHeader* header = mesh.getTile(slot)->header) numbers.resize(numbers.size() + header->polyCount);
    }
    int count = 0;
    forEachPolygon(mesh, [&](const dtMeshTile&, const dtPoly&, dtPolyRef polygon) { flood(polygon, ++count, flags); });
}

int Islands::indexOf(dtPolyRef polygon) const {
    return firstOfTile[mesh.decodePolyIdTile(polygon)] + static_cast<int>(mesh.decodePolyIdPoly(polygon));
}

void Islands::flood(dtPolyRef seed, int number, unsigned short flags) {
    if (of(seed) != none) return;
    for (std::vector<dtPolyRef> open{seed}; !open.empty();) {
        const dtPolyRef reference = open.back();
        open.pop_back();
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        mesh.getTileAndPolyByRefUnsafe(reference, &tile, &polygon);
        // A polygon can be pushed by several neighbours before its turn comes, so it is checked
        // again here. One without a wanted flag keeps none and stops the flood.
        if (of(reference) != none || !(polygon->flags & flags)) continue;
        numbers[indexOf(reference)] = number;
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            open.push_back(tile->links[link].ref);
        }
    }
}

}  // namespace zel::navigation
