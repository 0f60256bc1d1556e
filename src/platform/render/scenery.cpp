/*
 * Sorts the triangles of a fixed mesh into grid cells by their centres and lays each cell out as
 * one run of indices, leaving the vertices as they were. A mesh arrives directly, from a named
 * model at creation, or from a deferred maker that runs when chunks or extent are first asked for.
 * The result is shared and constant, so setting another mesh leaves holders of the old one
 * undisturbed.
 */
#include "platform/render/scenery.h"

#include "platform/render/live.h"
#include "platform/render/scenery_chunks.h"

namespace zel {
namespace {

constexpr float chunkMetres = 12;
/// Smaller than the rest: leaves out of view cost more to draw than one more draw call, and a chunk thins as a whole.
constexpr float leafChunkMetres = 6;
constexpr float leafClumpMetres = 3;

Extent extentOf(const std::vector<MeshVertex>& vertices, std::span<const std::uint32_t> corners) {
    Extent extent;
    for (const std::uint32_t corner : corners) extent.include(vertices[corner].position);
    return extent;
}

std::vector<LeafClump> clumpsOf(const std::vector<MeshVertex>& vertices, std::span<const std::uint32_t> indices) {
    std::map<std::tuple<int, int, int>, LeafClump> clumps;
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const Extent triangle = extentOf(vertices, indices.subspan(first, 3));
        // Rounds down rather than towards zero, so that the cells on either side of the origin
        // stay apart: a centre at x = -1 falls in cell -1, one at x = 4 in cell 1.
        const glm::ivec3 cell = glm::floor(triangle.centre() / leafClumpMetres);
        LeafClump& clump = clumps[{cell.x, cell.y, cell.z}];
        clump.extent.include(triangle);
        clump.leaves.push_back(triangle);
    }
    std::vector<LeafClump> list;
    for (auto& [cell, clump] : clumps) list.push_back(std::move(clump));
    return list;
}

}  // namespace

SceneryChunks::SceneryChunks(const Mesh& whole) : mesh{whole.vertices, {}, whole.lamps}, extent(whole.extent()) {
    // Triangles larger than a chunk are kept apart, so that they do not swell the extent of their small neighbours.
    // Leaves get chunks of their own, so that only they pay for the shader that thins them.
    using Key = std::tuple<bool, bool, bool, int, int>;
    // The map's order is the order of the chunks: false sorts before true, so all opaque chunks
    // come before the translucent ones.
    std::map<Key, std::vector<std::uint32_t>> cells;
    for (std::size_t first = 0; first < whole.indices.size(); first += 3) {
        const std::span corners = std::span(whole.indices).subspan(first, 3);
        const Extent triangle = extentOf(whole.vertices, corners);
        // Only the ground plan counts, since cells are columns without a height: more than 18
        // metres along x or z is large.
        const bool isLarge = std::max(triangle.size().x, triangle.size().z) > chunkMetres * 1.5f;
        // The first corner decides for the whole triangle whether it is translucent and whether it
        // is a leaf.
        const MeshVertex& leading = whole.vertices[corners[0]];
        // Cells are 96, 6 or 12 metres wide, and size is tested before leaves. A centre at x = 20
        // falls in cell 0, 3 or 1 respectively.
        const float cellMetres = isLarge ? chunkMetres * 8 : leading.leaves != 0 ? leafChunkMetres : chunkMetres;
        const glm::ivec3 cell = glm::floor(triangle.centre() / cellMetres);
        auto& indices = cells[{leading.color.a < 255, leading.leaves != 0, isLarge, cell.x, cell.z}];
        indices.insert(indices.end(), corners.begin(), corners.end());
    }
    for (const auto& [key, indices] : cells) {
        // The start must be read before the indices are appended: with 300 already in place, a
        // cell of 90 gets 300 and 90, and the next starts at 390.
        Chunk chunk{{}, static_cast<int>(mesh.indices.size()), static_cast<int>(indices.size()), std::get<0>(key)};
        // Measured from whole triangles, so it may reach past the cell and overlap its neighbours.
        chunk.extent = extentOf(mesh.vertices, indices);
        if (std::get<1>(key)) chunk.leafClumps = clumpsOf(mesh.vertices, indices);
        mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
        chunks.push_back(chunk);
    }
}

void Scenery::describe(Type<Scenery>& type) {
    type.inherit<Renderer>();
    type.field("model", &Scenery::model);
    type.field("palette", &Scenery::palette);
    type.field("castsShadow", &Scenery::castsShadow);
    type.field("drawDistance", &Scenery::drawDistance);
    type.field("isBackdrop", &Scenery::isBackdrop);
}

void Scenery::setMesh(const Mesh& mesh) {
    cut = std::make_shared<const SceneryChunks>(mesh);
}

const std::shared_ptr<const SceneryChunks>& Scenery::chunks() const {
    // The maker is taken out of its member before it is called, so it runs once at most, even if
    // it throws.
    if (makeMesh) cut = std::make_shared<const SceneryChunks>(std::exchange(makeMesh, {})());
    return cut;
}

Extent Scenery::extent() const {
    // The call to `chunks()` must come first, as it may be what fills `cut`.
    return chunks() ? cut->extent : Extent{};
}

void Scenery::onBuild(SceneBuilder& /*builder*/) {
    // So that a bad model fails the load.
    if (!model.empty()) modelMesh(model, palette);
}

void Scenery::onCreate() {
    if (model.empty()) return;
    Mesh placed;
    // The object's pose goes into the vertices here, which is why the extent needs no transform
    // later.
    appendModel(placed, model, object().matrix(), palette);
    setMesh(placed);
}

void Scenery::onEnable() {
    Live<Scenery>::join(*this);
}

void Scenery::onDisable() {
    Live<Scenery>::leave(*this);
}

void Ground::describe(Type<Ground>& type) {
    type.inherit<Scenery>();
}

const std::shared_ptr<const ColorMap>& Ground::colorMap() const {
    // Made on first request and only once, in the same way as the chunks.
    if (makePicture) picture = std::make_shared<const ColorMap>(std::exchange(makePicture, {})());
    return picture;
}

}  // namespace zel
