/*
 * Keeps a Detour mesh in step with the obstacles and answers questions about it: nearest points,
 * slides along walls, routes and their corners. Changes only mark tiles as stale, and
 * bakeStaleTiles must run before queries can see them; at the start every tile is stale and the
 * mesh is empty. Baking also drops the cached Islands, which nearestReachable uses to pick a goal
 * on the same connected part, so that a route to it exists.
 */
#include "platform/navigation/nav_mesh.h"

namespace zel::navigation {
namespace {

constexpr int maxSearchNodes = 32768;
constexpr float firstSearchRadius = 1;
constexpr float searchGrowth = 4;
constexpr float widestSearch = 4096;
constexpr int maxSlidePolygons = 32;
constexpr float edgeInset = 0.002f;

/// The distance, with small differences of height all but forgiven: the mesh only roughly follows the floor.
float separation(Vec3 a, Vec3 b) {
    constexpr float forgivenHeight = 0.5f;
    constexpr float forgivenShare = 0.99f;
    // A height of 0.4 counts as 0.004, and one of 2 as 2 - 0.495 = 1.505.
    const float height = std::abs(a.y - b.y);
    return length(Vec3{a.x - b.x, height - std::min(height, forgivenHeight) * forgivenShare, a.z - b.z});
}

struct NearestPolygon final : dtPolyQuery {
    // Starting bestDistance at the radius means that nothing at or beyond it is accepted.
    NearestPolygon(const dtNavMeshQuery& meshQuery, Vec3 wanted, float radius)
        : query(meshQuery), point(wanted), bestDistance(radius) {}

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* references, int count) override {
        for (const dtPolyRef polygon : std::span(references, count)) {
            if (islands && islands->of(polygon) != island) continue;
            Spot spot{polygon};
            query.closestPointOnPoly(polygon, &point.x, &spot.point.x, nullptr);
            if (const float away = separation(point, spot.point); away < bestDistance) {
                bestDistance = away;
                best = spot;
            }
        }
    }

    const dtNavMeshQuery& query;
    Vec3 point;
    float bestDistance;
    const Islands* islands = nullptr;
    int island = Islands::none;
    std::optional<Spot> best;
};

}  // namespace

NavMesh::NavMesh(const Ground& ground, float clearance) : source(ground), baker(ground, clearance) {
    const dtNavMeshParams parameters = baker.meshParameters();
    if (dtStatusFailed(detourMesh.init(&parameters)) || dtStatusFailed(detourQuery.init(&detourMesh, maxSearchNodes))) {
        throw std::bad_alloc();
    }
    // Only this filter is narrowed. The one for Obstacles::ignore keeps Detour's default, which
    // admits every flag, so it also finds polygons under obstacles.
    filters[static_cast<int>(Obstacles::respect)].setIncludeFlags(openFlag);
    for (int tile = 0; tile < baker.tiles().size(); ++tile) staleTiles.insert(tile);
}

void NavMesh::invalidate(const Footprint& obstacle) {
    for (const int tile : baker.tilesUnder(obstacle)) staleTiles.insert(tile);
}

void NavMesh::bakeStaleTiles(std::span<const Footprint> obstacles) {
    const std::vector<int> tiles(staleTiles.begin(), staleTiles.end());
    std::vector<TileData> baked = baker.bake(tiles, obstacles);
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        const glm::ivec2 place = baker.tiles().coordinatesOf(tiles[index]);
        // The old tile has to go first, since Detour refuses to add one where another lies. If the
        // new one is empty or refused, the place stays a hole.
        detourMesh.removeTile(detourMesh.getTileRefAt(place.x, place.y, 0), nullptr, nullptr);
        TileData& tile = baked[index];
        const bool isTaken = tile.bytes && dtStatusSucceed(detourMesh.addTile(tile.bytes.get(), tile.size,
                                                                              DT_TILE_FREE_DATA, 0, nullptr));
        // With DT_TILE_FREE_DATA the mesh owns the bytes once it has taken the tile, so they must
        // not be freed here too. After a failure they stay with tile.
        if (isTaken) tile.bytes.release();
    }
    staleTiles.clear();
    // The islands number polygons of tiles that may just have been replaced; they are worked out
    // anew when next asked for.
    for (auto& known : knownIslands) known.reset();
}

const Islands& NavMesh::islands(Obstacles obstacles) {
    auto& known = knownIslands[static_cast<int>(obstacles)];
    // Built on first use, separately for each way of treating obstacles. The reference that is
    // returned holds until the next bake.
    if (!known) known.emplace(detourMesh, filter(obstacles)->getIncludeFlags());
    return *known;
}

std::optional<Spot> NavMesh::search(Vec3 point, float radius, Obstacles obstacles, int island) {
    // Starts small, because most points lie close to the mesh, and grows fourfold: a radius of 10
    // is tried as 1, 4 and 10. The first find ends the search, as anything outside the box is
    // farther away than reach.
    for (float reach = std::min(firstSearchRadius, radius);; reach = std::min(reach * searchGrowth, radius)) {
        NearestPolygon finder(detourQuery, point, reach);
        if (island != Islands::none) finder.islands = &islands(obstacles);
        finder.island = island;
        // Detour visits every tile of the box, whether the mesh has one there or not.
        const Vec3 low = glm::clamp(point - reach - Vec3{0, 1, 0}, source.low, source.high);
        // The extra metre up and down makes up for the forgiven height: a floor 1.4 m below the
        // point has a separation of only 0.905, which is within a reach of 1.
        const Vec3 high = glm::clamp(point + reach + Vec3{0, 1, 0}, source.low, source.high);
        const Vec3 center = (low + high) / 2.0f;
        const Vec3 halfSize = high - center;
        detourQuery.queryPolygons(&center.x, &halfSize.x, filter(obstacles), &finder);
        if (finder.best || reach >= radius) return finder.best;
    }
}

std::optional<Spot> NavMesh::nearest(Vec3 point, float radius, Obstacles obstacles) {
    // Written as a negation so that a radius that is not a number is refused too.
    if (!isFinite(point) || !(radius > 0)) return std::nullopt;
    return search(point, std::min(radius, widestSearch), obstacles, Islands::none);
}

Spot NavMesh::nearestReachable(Vec3 point, const Spot& from, Obstacles obstacles) {
    // A point far outside the level is first drawn in to 1024 m from its bounds, or the widest
    // search might not get to the mesh.
    const Vec3 inRange = glm::clamp(point, source.low - widestSearch / 4, source.high + widestSearch / 4);
    // If from lies on a polygon that the filter shuts out, its island is none and any island will
    // do. Without a find the agent's own spot is the answer.
    return search(inRange, widestSearch, obstacles, islands(obstacles).of(from.polygon)).value_or(from);
}

// Left to itself, Detour does not slide along a wall that lies on the border of a tile, and on an edge it finds no
// height, so that whoever brushes along the side of a stair walks on beneath it.
Spot NavMesh::slide(const Spot& from, Vec3 point) const {
    const Vec3 halfway = (from.point + point) / 2.0f;
    std::array<dtPolyRef, maxSlidePolygons> near;
    int count = 0;
    // The circle round the halfway point takes in both ends of the move, and the inset adds a
    // little for polygons that just touch it.
    detourQuery.findLocalNeighbourhood(from.polygon, &halfway.x, length(flattened(point - halfway)) + edgeInset,
                                       filter(), near.data(), nullptr, &count, maxSlidePolygons);
    Spot best = from;
    for (const dtPolyRef polygon : std::span(near.data(), count)) {
        Spot spot{polygon};
        detourQuery.closestPointOnPolyBoundary(polygon, &point.x, &spot.point.x);
        // Distances are seen from above. As best begins at from and only a closer spot replaces
        // it, a slide never ends farther from point than it began.
        if (length(flattened(spot.point - point)) < length(flattened(best.point - point))) best = spot;
    }
    if (count == 0) return from;
    float height = 0;
    const bool isWellInside = flattened(best.point) == flattened(point) &&
                              dtStatusSucceed(detourQuery.getPolyHeight(best.polygon, &point.x, &height));
    // Only the success of getPolyHeight matters above, not the height. A spot on an edge is drawn
    // 2 mm towards the middle of its polygon, where a height can be found.
    if (!isWellInside) best.point += normalized(flattened(middleOf(best.polygon) - best.point)) * edgeInset;
    return best;
}

Vec3 NavMesh::middleOf(dtPolyRef reference) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    detourMesh.getTileAndPolyByRefUnsafe(reference, &tile, &polygon);
    Vec3 sum{0};
    for (const int corner : std::span(polygon->verts, polygon->vertCount)) {
        const float* vertex = &tile->verts[3 * corner];
        sum += Vec3{vertex[0], vertex[1], vertex[2]};
    }
    // Detour's polygons are convex, so the mean of the corners lies inside.
    return sum / static_cast<float>(polygon->vertCount);
}

std::vector<dtPolyRef> NavMesh::route(const Spot& from, const Spot& to, Obstacles obstacles) {
    // The search goes by the middles of edges, and would find a bend where a straight line is free.
    const Sightline line = sightline(from, to.point, obstacles);
    // The straight line counts only if it ends in the very polygon of the goal; one above or below
    // it would not do.
    if (!line.polygons.empty() && line.polygons.back() == to.polygon) return line.polygons;

    std::array<dtPolyRef, maxRoutePolygons> polygons;
    int count = 0;
    detourQuery.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, filter(obstacles), polygons.data(),
                         &count, maxRoutePolygons);
    // A route thus has at least one polygon. It may still end short of the goal, if that is out of
    // reach or the route is too long for the array, so callers must compare its last polygon with
    // the goal's.
    if (count == 0) return {from.polygon};
    return {polygons.begin(), polygons.begin() + count};
}

std::vector<Vec3> NavMesh::corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons, int most) const {
    std::array<float, 3 * maxCorners> coordinates;
    int count = 0;
    // most must not exceed maxCorners, as coordinates has no room for more. If Detour fails, count
    // stays 0 and the result is empty.
    detourQuery.findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), coordinates.data(),
                                 nullptr, nullptr, &count, most);
    std::vector<Vec3> points(count);
    for (int index = 0; index < count; ++index) {
        points[index] = {coordinates[3 * index], coordinates[3 * index + 1], coordinates[3 * index + 2]};
    }
    return points;
}

TriangleMesh NavMesh::triangles(Obstacles obstacles) const {
    TriangleMesh result;
    forEachPolygon(detourMesh, [&](const dtMeshTile& tile, const dtPoly& polygon, dtPolyRef) {
        if (!(polygon.flags & filter(obstacles)->getIncludeFlags())) return;
        const int first = static_cast<int>(result.vertices.size());
        for (int corner = 0; corner < polygon.vertCount; ++corner) {
            const float* vertex = &tile.verts[3 * polygon.verts[corner]];
            result.vertices.emplace_back(vertex[0], vertex[1], vertex[2]);
            // Splits the polygon into a fan round its first corner: five corners give 0 1 2, 0 2 3
            // and 0 3 4, each counted from first.
            if (corner >= 2) result.indices.insert(result.indices.end(), {first, first + corner - 1, first + corner});
        }
    });
    return result;
}

}  // namespace zel::navigation
