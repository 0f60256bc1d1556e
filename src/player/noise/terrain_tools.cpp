/*
 * Turns a world point into a cell of the terrain's weight map and picks the heaviest layer there.
 */
#include "player/noise/terrain_tools.h"

#include <algorithm>

namespace zel {

std::vector<float> TerrainTools::GetTextureMix(Vec3 point) const {
    if (!terrain) return {};
    // A point 50 units into a terrain 200 wide has the share 0.25, which is cell 128 on a map of
    // 512.
    const Vec3 share = (point - terrain->origin()) / terrain->size();
    const glm::ivec2 cell(Vec2{clamp01(share.x), clamp01(share.z)} * Vec2(terrain->mapSize()));
    return terrain->weightsAt(cell.x, cell.y);
}

int TerrainTools::GetMainTexture(Vec3 point) const {
    const std::vector<float> weights = GetTextureMix(point);
    return static_cast<int>(std::ranges::max_element(weights) - weights.begin());
}

}  // namespace zel
