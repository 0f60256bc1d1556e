#pragma once

#include <DetourNavMeshQuery.h>

#include <set>

#include "platform/navigation/islands.h"
#include "platform/navigation/tile_baker.h"

namespace zel::navigation {

constexpr int maxRoutePolygons = 1024;
constexpr int maxCorners = 256;
/// What is further than this from the mesh is off it.
constexpr float snapRadius = 10;

/// A point on the mesh.
struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point{0};
};

/// How far a straight line gets over the mesh.
struct Sightline {
    std::vector<dtPolyRef> polygons;
    float freeShare = 0;  ///< 1 if nothing is in the way.
};

/// The mesh for agents of one size, and the questions that it answers.
class NavMesh {
public:
    NavMesh(const Ground& ground, float clearance);

    /// An obstacle has come or gone there.
    void invalidate(const Footprint& obstacle);
    bool isStale() const { return !staleTiles.empty(); }
    void bakeStaleTiles(std::span<const Footprint> obstacles);

    std::optional<Spot> nearest(Vec3 point, float radius, Obstacles obstacles = Obstacles::respect);
    Spot nearestReachable(Vec3 point, const Spot& from, Obstacles obstacles = Obstacles::respect);
    /// Where a short move towards `point` ends: there, or just inside the edge that stops it.
    Spot slide(const Spot& from, Vec3 point) const;
    /// The polygons that lead from one spot to another on its island.
    std::vector<dtPolyRef> route(const Spot& from, const Spot& to, Obstacles obstacles = Obstacles::respect);
    /// The shortest line through those polygons, with both ends.
    std::vector<Vec3> corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons, int most = maxCorners) const;
    Sightline sightline(const Spot& from, Vec3 to, Obstacles obstacles = Obstacles::respect) const;
    TriangleMesh triangles(Obstacles obstacles) const;

    dtNavMeshQuery* query() { return &detourQuery; }
    const dtQueryFilter* filter(Obstacles obstacles = Obstacles::respect) const {
        return &filters[static_cast<int>(obstacles)];
    }
    const Ground& ground() const { return source; }

private:
    Vec3 middleOf(dtPolyRef reference) const;
    const Islands& islands(Obstacles obstacles);
    std::optional<Spot> search(Vec3 point, float radius, Obstacles obstacles, int island);

    const Ground& source;
    TileBaker baker;
    dtNavMesh detourMesh;
    dtNavMeshQuery detourQuery;
    std::array<dtQueryFilter, 2> filters;
    std::array<std::optional<Islands>, 2> knownIslands;
    std::set<int> staleTiles;
};

}  // namespace zel::navigation
