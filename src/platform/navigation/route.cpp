#include "platform/navigation/route.h"

namespace zel::navigation {
namespace {

/// Points this close are one.
constexpr float closeEnough = 0.01f;
/// A goal that has wandered further than this may be better reached another way.
constexpr float maxGoalDrift = 2;
constexpr int maxCornersPerMove = 16;

float levelDistance(Vec3 a, Vec3 b) {
    return length(flattened(a - b));
}

}  // namespace

Route::Route() {
    corridor.init(maxRoutePolygons + 1);
}

void Route::begin(NavMesh& onMesh, const Spot& start) {
    mesh = &onMesh;
    corridor.reset(start.polygon, &start.point.x);
    searchedGoal.reset();
    findCorners();
}

void Route::dropGoal() {
    begin(*mesh, here());
}

Vec3 Route::position() const {
    const float* point = corridor.getPos();
    return {point[0], point[1], point[2]};
}

void Route::aimAt(Vec3 point) {
    const Spot target = mesh->nearestReachable(point, here());
    if (shiftGoalTo(target)) return findCorners();
    const std::vector<dtPolyRef> polygons = mesh->route(here(), target);
    corridor.setCorridor(&target.point.x, polygons.data(), static_cast<int>(polygons.size()));
    searchedGoal = target.point;
    findCorners();
    straighten();
}

bool Route::shiftGoalTo(const Spot& target) {
    if (!searchedGoal || distance(*searchedGoal, target.point) > maxGoalDrift) return false;
    corridor.moveTargetPosition(&target.point.x, mesh->query(), mesh->filter());
    const float* reached = corridor.getTarget();
    return levelDistance({reached[0], reached[1], reached[2]}, target.point) < closeEnough;
}

void Route::slideTo(Vec3 point) {
    corridor.movePosition(&point.x, mesh->query(), mesh->filter());
    if (searchedGoal) return findCorners();
    dropGoal();
}

void Route::advance(float distance) {
    for (int passed = 0; passed < maxCornersPerMove && distance > 0 && remaining > 0; ++passed) {
        const float leg = levelDistance(position(), nextCorner());
        slideTo(leg <= distance ? nextCorner() : lerp(position(), nextCorner(), distance / leg));
        distance -= leg;
    }
}

void Route::straighten() {
    if (corners.size() < 2) return;
    corridor.optimizePathVisibility(&corners[1].x, levelDistance(position(), corners[1]), mesh->query(),
                                    mesh->filter());
    findCorners();
}

void Route::findCorners() {
    const float* target = corridor.getTarget();
    corners.clear();
    if (searchedGoal) {
        corners = mesh->corners(position(), {target[0], target[1], target[2]},
                                std::span(corridor.getPath(), corridor.getPathCount()));
    }
    const auto isAhead = [&](Vec3 corner) { return levelDistance(corner, position()) > closeEnough; };
    corners.erase(corners.begin(), std::ranges::find_if(corners, isAhead));

    remaining = 0;
    Vec3 from = position();
    for (const Vec3& corner : corners) remaining += levelDistance(std::exchange(from, corner), corner);
    if (corners.empty()) corners.push_back(position());
}

}  // namespace zel::navigation
