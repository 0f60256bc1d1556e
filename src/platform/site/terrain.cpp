/*
 * Answers questions about the ground from the site's shared layout. Until setLayout has given it
 * one, the methods fall back to a size of 1 metre, so a map of 2 by 2, and a plan without cells.
 */
#include "platform/terrain.h"

#include "platform/site/layout.h"

namespace zel {
namespace {

constexpr float cellsPerMetre = 2;

}  // namespace

Ref<Terrain> Terrain::active() {
    for (const Ref<Object>& root : scene::roots()) {
        if (const Ref<Terrain> terrain = root->get<Terrain>(); terrain && terrain->isLive()) return terrain;
    }
    return {};
}

Vec3 Terrain::origin() const {
    return layout ? layout->bounds.low : Vec3{0};
}

Vec3 Terrain::size() const {
    return layout ? layout->bounds.size() : Vec3{1};
}

glm::ivec2 Terrain::mapSize() const {
    return glm::round(Vec2{size().x, size().z} * cellsPerMetre);
}

glm::ivec2 Terrain::planSize() const {
    return layout ? layout->plan.size() : glm::ivec2{0};
}

Vec3 Terrain::locate(Vec2 cell) const {
    return layout ? layout->plan.locate(cell) : Vec3{0};
}

std::vector<float> Terrain::weightsAt(int column, int row) const {
    std::vector<float> weights(enumNames(site::Surface{}).size());
    if (!layout) return weights;
    const Vec2 cell = glm::clamp(glm::ivec2{column, row}, glm::ivec2{0}, mapSize() - 1);
    // The half aims at the middle of the cell: on a map 80 columns and 40 metres wide, column 3
    // gives 3.5 / 80, or 1.75 metres from the origin.
    const Vec2 share = (cell + 0.5f) / Vec2(mapSize());
    weights[static_cast<std::size_t>(layout->surfaceAt(origin() + size() * Vec3{share.x, 0, share.y}))] = 1;
    return weights;
}

}  // namespace zel
