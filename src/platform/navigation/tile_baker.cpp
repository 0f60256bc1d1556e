/*
 * Turns ground triangles and obstacle footprints into Detour tile data, one square tile at a time.
 * Work on a tile has two halves: finding its open space without obstacles, which is slow and kept
 * for later, and marking obstacles on that and building polygons, which is repeated in each bake.
 * Several threads share the tiles of one bake, and each tile's kept space is written without a
 * lock, so no tile may be listed twice in a call.
 */
#include "platform/navigation/tile_baker.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <atomic>
#include <bit>
#include <thread>

namespace zel::navigation {
namespace {

constexpr float finestCell = 0.2f;
constexpr float coarsestCell = 0.5f;
constexpr float cellHeight = 0.1f;
// With the finest cells a tile is 64 * 0.2 = 12.8 wide, with the coarsest 32.
constexpr int tileCells = 64;
// In cells of height: 17 * 0.1 makes 1.7 of headroom.
constexpr int headroomCells = 17;
constexpr int climbCells = 4;
// An area in cells, so 36 is a patch of 6 by 6. Recast spares smaller regions that touch the
// tile's border, as they may go on in the next tile.
constexpr int smallestIslandCells = 36;
constexpr int mergedRegionCells = 400;
constexpr float detailSpacing = 1.2f;
constexpr float detailError = 0.15f;
/// Detour shares these between a tile's number and a polygon's.
constexpr int referenceBits = 22;
// Differs from both the null and the walkable area of Recast, so ground under obstacles still gets
// polygons, separate from the open ones.
constexpr unsigned char blockedArea = 1;

// Pairs a Recast object with its own release function, so that early returns free it too.
template <class T>
std::unique_ptr<T, void (*)(T*)> owned(T* made, void (*release)(T*)) {
    return {made, release};
}

bool voxelise(rcContext& context, const rcConfig& config, const Ground& ground, std::span<const int> triangles,
              rcCompactHeightfield& open) {
    const auto solid = owned(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch)) {
        return false;
    }
    for (const int triangle : triangles) {
        const auto [a, b, c] = ground.corners(triangle);
        // Steep triangles are rasterised as well: they cannot be stood on, but they still take
        // headroom from what lies below.
        const unsigned char area = ground.isWalkable(triangle) ? RC_WALKABLE_AREA : RC_NULL_AREA;
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, area, *solid, 1);
    }
    // The order matters: this filter can make a span walkable again, so the check for headroom has
    // to come after it.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
    return rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, open);
}

/// The last tiles reach beyond the bounds, and so does the border round every outer tile.
void clipToBounds(const Ground& ground, rcCompactHeightfield& open) {
    for (int index = 0; index < open.width * open.height; ++index) {
        const float x = open.bmin[0] + (index % open.width + 0.5f) * open.cs;
        const float z = open.bmin[2] + (index / open.width + 0.5f) * open.cs;
        if (x > ground.low.x && x < ground.high.x && z > ground.low.z && z < ground.high.z) continue;
        // Closes every floor in the column, whatever its height.
        std::fill_n(open.areas + open.cells[index].index, open.cells[index].count, RC_NULL_AREA);
    }
}

void markObstacles(rcContext& context, std::span<const Footprint> obstacles, float margin, rcCompactHeightfield& open) {
    for (const Footprint& obstacle : obstacles) {
        const auto corners = obstacle.corners(margin);
        // A floor below the obstacle is blocked too if an agent on it would bump its head. An
        // obstacle from 0.5 to 1.5 blocks floors from -1.2 to 1.6.
        const float lowestFloor = obstacle.center.y - obstacle.halfSize.y - headroomCells * cellHeight;
        const float highestFloor = obstacle.center.y + obstacle.halfSize.y + cellHeight;
        rcMarkConvexPolyArea(&context, &corners.front().x, corners.size(), lowestFloor, highestFloor, blockedArea,
                             open);
    }
}

bool buildPolygons(rcContext& context, const rcConfig& config, rcCompactHeightfield& open, rcPolyMesh& polygons,
                   rcPolyMeshDetail& detail) {
    const auto contours = owned(rcAllocContourSet(), rcFreeContourSet);
    // Stops at the first step that fails. A tile without contours has nothing to walk on and
    // counts as failed as well.
    return rcBuildDistanceField(&context, open) &&
           rcBuildRegions(&context, open, config.borderSize, smallestIslandCells, mergedRegionCells) &&
           rcBuildContours(&context, open, config.maxSimplificationError, 0, *contours) && contours->nconts > 0 &&
           rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons) &&
           rcBuildPolyMeshDetail(&context, polygons, open, detailSpacing, detailError, detail);
}

TileData pack(rcPolyMesh& polygons, const rcPolyMeshDetail& detail, glm::ivec2 place) {
    // Recast leaves the flags at zero, and Detour's filter admits only polygons with a matching
    // flag, so each one needs its own.
    for (int index = 0; index < polygons.npolys; ++index) {
        polygons.flags[index] = polygons.areas[index] == blockedArea ? blockedFlag : openFlag;
    }
    dtNavMeshCreateParams parameters{
        .verts = polygons.verts,
        .vertCount = polygons.nverts,
        .polys = polygons.polys,
        .polyFlags = polygons.flags,
        .polyAreas = polygons.areas,
        .polyCount = polygons.npolys,
        .nvp = polygons.nvp,
        .detailMeshes = detail.meshes,
        .detailVerts = detail.verts,
        .detailVertsCount = detail.nverts,
        .detailTris = detail.tris,
        .detailTriCount = detail.ntris,
        .tileX = place.x,
        .tileY = place.y,
        .walkableHeight = headroomCells * cellHeight,
        .walkableClimb = (climbCells + 1) * cellHeight,
        .cs = polygons.cs,
        .ch = polygons.ch,
    };
    rcVcopy(parameters.bmin, polygons.bmin);
    rcVcopy(parameters.bmax, polygons.bmax);
    TileData tile;
    unsigned char* bytes = nullptr;
    // The tile takes over the buffer that Detour allocated. On failure it stays without bytes.
    if (dtCreateNavMeshData(&parameters, &bytes, &tile.size)) tile.bytes.reset(bytes);
    return tile;
}

}  // namespace

// Each size follows from the clearance. For 0.4, a third is clamped up to cells of 0.2, which
// gives 2 cells of clearance and a border of 5; for 6, cells of 0.5 give 12 and 15.
TileBaker::TileBaker(const Ground& source, float wallDistance)
    : ground(source),
      clearance(wallDistance),
      cellSize(std::clamp(clearance / 3, finestCell, coarsestCell)),
      clearanceCells(roundToInt(clearance / cellSize)),
      borderCells(clearanceCells + 3),
      grid(ground.sorted(tileCells * cellSize, borderCells * cellSize, false)),
      openSpaces(grid.size()) {}

dtNavMeshParams TileBaker::meshParameters() const {
    // A power of two uses up its bits exactly: 100 tiles become 128, which takes 7 bits and leaves
    // 15, or 32768 polygons, for each tile.
    const int maxTiles = static_cast<int>(std::bit_ceil(static_cast<unsigned>(grid.size())));
    return {.orig = {ground.low.x, ground.low.y, ground.low.z},
            .tileWidth = tileCells * cellSize,
            .tileHeight = tileCells * cellSize,
            .maxTiles = maxTiles,
            .maxPolys = (1 << referenceBits) / maxTiles};
}

std::vector<int> TileBaker::tilesUnder(const Footprint& obstacle) const {
    // Obstacles are marked with the clearance around them, so tiles that only this margin touches
    // change too. One more cell allows for rounding to the grid.
    const auto [a, b, c, d] = obstacle.corners(clearance + cellSize);
    return grid.squaresWithin(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

// Results stand in the order of `wanted`, whichever thread made them. An entry without bytes is a
// tile that has no mesh.
std::vector<TileData> TileBaker::bake(std::span<const int> wanted, std::span<const Footprint> obstacles) {
    std::vector<TileData> baked(wanted.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < wanted.size(); index = next++) {
            baked[index] = bakeTile(wanted[index], obstacles);
        }
    };
    std::vector<std::jthread> threads;
    // The calling thread works too, hence the one added. If the number of processors is unknown it
    // is reported as 0, and the caller then does everything.
    while (threads.size() + 1 < std::min<std::size_t>(wanted.size(), std::thread::hardware_concurrency())) {
        threads.emplace_back(work);
    }
    work();
    // Joins the threads, which still write to `baked`, before it is returned.
    threads.clear();
    return baked;
}

rcConfig TileBaker::configFor(int tile) const {
    // The border lets a tile see its surroundings, so that erosion and regions fit at the seams.
    // With a border of 5 a side is 74 cells, and the tile at column 1 starts at cell 59 instead of
    // 64.
    const int side = tileCells + 2 * borderCells;
    const Vec2 from =
        Vec2{ground.low.x, ground.low.z} + Vec2(grid.coordinatesOf(tile) * tileCells - borderCells) * cellSize;
    const Vec2 to = from + side * cellSize;
    return {.width = side,
            .height = side,
            .borderSize = borderCells,
            .cs = cellSize,
            .ch = cellHeight,
            .bmin = {from.x, ground.low.y, from.y},
            .bmax = {to.x, ground.high.y + headroomCells * cellHeight, to.y},
            .walkableHeight = headroomCells,
            .walkableClimb = std::max(climbCells, roundToInt(cellSize / cellHeight) + 1),
            .maxSimplificationError = 1.1f};
}

TileBaker::OpenSpace TileBaker::findOpenSpace(int tile) const {
    rcContext context(false);
    const std::shared_ptr<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    if (!voxelise(context, configFor(tile), ground, grid.trianglesIn(tile), *open)) return {};
    // Clipped before the erosion, so that agents keep their clearance from the bounds as they do
    // from walls.
    clipToBounds(ground, *open);
    if (!rcErodeWalkableArea(&context, clearanceCells, *open)) return {};
    // The areas are copied because marking obstacles overwrites those in the field.
    return {open, {open->areas, open->areas + open->spanCount}};
}

TileData TileBaker::bakeTile(int tile, std::span<const Footprint> obstacles) {
    OpenSpace& space = openSpaces[tile];
    // After a failure the field is still empty, so the next bake tries again.
    if (!space.field) space = findOpenSpace(tile);
    if (!space.field) return {};
    rcContext context(false);
    rcCompactHeightfield& open = *space.field;
    // Wipes out the obstacles of the last bake, so that ground they have left is open again.
    std::ranges::copy(space.areas, open.areas);
    // Erosion was done without the obstacles, so their clearance is added here as a margin.
    markObstacles(context, obstacles, clearance, open);

    const auto polygons = owned(rcAllocPolyMesh(), rcFreePolyMesh);
    const auto detail = owned(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    if (!buildPolygons(context, configFor(tile), open, *polygons, *detail)) return {};
    return pack(*polygons, *detail, grid.coordinatesOf(tile));
}

}  // namespace zel::navigation
