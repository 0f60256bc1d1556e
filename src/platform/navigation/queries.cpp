#include "platform/navigation/navigation_system.h"

namespace zel::navigation {
namespace {

/// The mesh keeps away from walls, so the goal may be this much nearer to some place that cannot be reached.
constexpr float reachTolerance = 0.3f;
/// A goal further than this from the mesh is never reached.
constexpr float goalRadius = 2.5f;

}  // namespace

Path findPath(Vec3 from, Vec3 to, Obstacles obstacles) {
    NavMesh* mesh = runSystem<NavigationSystem>().mesh();
    const std::optional<Spot> start = mesh ? mesh->nearest(from, snapRadius, obstacles) : std::nullopt;
    if (!start || !isFinite(to)) return {};

    const Spot end = mesh->nearestReachable(to, *start, obstacles);
    const std::vector<dtPolyRef> polygons = mesh->route(*start, end, obstacles);
    Path path{mesh->corners(start->point, end.point, polygons)};
    for (Vec3& corner : path.corners) corner = mesh->ground().settle(corner);

    const std::optional<Spot> wanted = mesh->nearest(to, goalRadius, obstacles);
    path.isComplete = wanted && polygons.back() == end.polygon &&
                      distance(end.point, to) < distance(wanted->point, to) + reachTolerance;
    return path;
}

std::optional<Vec3> nearestPoint(Vec3 point, float searchRadius) {
    NavMesh* mesh = runSystem<NavigationSystem>().mesh();
    const std::optional<Spot> spot = mesh ? mesh->nearest(point, searchRadius) : std::nullopt;
    return spot ? std::optional(mesh->ground().settle(spot->point)) : std::nullopt;
}

TriangleMesh triangles(Obstacles obstacles) {
    const NavMesh* mesh = runSystem<NavigationSystem>().mesh();
    return mesh ? mesh->triangles(obstacles) : TriangleMesh{};
}

}  // namespace zel::navigation
