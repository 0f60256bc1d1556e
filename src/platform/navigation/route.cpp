#include "platform/navigation/route.h"

namespace zel::navigation {
namespace {

/// Points this close are one.
constexpr float closeEnough = 0.01f;
constexpr float sameFloor = 1;
// A goal that has wandered by this share of the way, and so many metres, may be better reached another way.
constexpr float driftShare = 0.25f;
constexpr float leastDrift = 2;
constexpr float cornerDriftShare = 0.02f;
constexpr int nearCorners = 3;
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

Spot Route::end() const {
    const float* point = corridor.getTarget();
    return {corridor.getLastPoly(), {point[0], point[1], point[2]}};
}

void Route::aimAt(Vec3 point) {
    // The further a point is out of reach, the more it costs to find the nearest place, and the less that changes.
    const float outOfReach = distance(aimedAt, goal()) - leastDrift;
    if (searchedGoal && distance(point, aimedAt) < outOfReach * driftShare) return;
    aimedAt = point;

    const Spot target = mesh->nearestReachable(point, here());
    const bool hasDrifted =
        !searchedGoal || distance(*searchedGoal, target.point) > std::max(leastDrift, remaining * driftShare);
    if (hasDrifted) return search(target);
    if (!slideGoalTo(target)) return extendTo(target);

    // Far from the goal, a small shift of it leaves the corners before it as good as they were.
    if (distance(goalAtCorners, target.point) > remaining * cornerDriftShare) return findCorners();
    corners.back() = end().point;
    measure();
}

void Route::search(const Spot& target) {
    const std::vector<dtPolyRef> polygons = mesh->route(here(), target);
    corridor.setCorridor(&target.point.x, polygons.data(), static_cast<int>(polygons.size()));
    searchedGoal = target.point;
    findCorners();
    straighten();
}

bool Route::slideGoalTo(const Spot& target) {
    corridor.moveTargetPosition(&target.point.x, mesh->query(), mesh->filter());
    return distance(end().point, target.point) < sameFloor && levelDistance(end().point, target.point) < closeEnough;
}

void Route::extendTo(const Spot& target) {
    const std::vector<dtPolyRef> onward = mesh->route(end(), target);
    // The new part may double back over the old, so it is joined at the first polygon that they share.
    const auto joint = std::ranges::find_first_of(polygons(), onward);
    std::vector<dtPolyRef> joined(polygons().begin(), joint);
    joined.insert(joined.end(), std::ranges::find(onward, *joint), onward.end());
    if (joined.size() > maxRoutePolygons) return search(target);

    const float lengthBefore = remaining;
    corridor.setCorridor(&target.point.x, joined.data(), static_cast<int>(joined.size()));
    findCorners();
    if (remaining > lengthBefore * (1 + driftShare)) search(target);
}

void Route::slideTo(Vec3 point) {
    const Vec3 reached = mesh->slide(here(), point).point;
    corridor.movePosition(&reached.x, mesh->query(), mesh->filter());
    if (searchedGoal) return updateCorners();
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
    constexpr float allButFree = 0.99f;
    const Sightline shortcut = mesh->sightline(here(), corners[1]);
    if (shortcut.polygons.size() > 1 && shortcut.freeShare > allButFree) {
        std::array<dtPolyRef, maxRoutePolygons> path;
        std::ranges::copy(polygons(), path.begin());
        const int count = dtMergeCorridorStartShortcut(path.data(), std::ssize(polygons()), maxRoutePolygons - 1,
                                                       shortcut.polygons.data(), std::ssize(shortcut.polygons));
        const Vec3 target = end().point;
        corridor.setCorridor(&target.x, path.data(), count);
    }
    updateCorners();
}

std::vector<Vec3> Route::cornersAhead(int most) const {
    if (!searchedGoal) return {};
    std::vector<Vec3> found = mesh->corners(position(), end().point, polygons(), most);
    const auto isAhead = [&](Vec3 corner) { return levelDistance(corner, position()) > closeEnough; };
    found.erase(found.begin(), std::ranges::find_if(found, isAhead));
    return found;
}

void Route::findCorners() {
    corners = cornersAhead(maxCorners);
    if (corners.empty()) corners.push_back(position());
    goalAtCorners = corners.back();
    measure();
}

void Route::updateCorners() {
    // Once the way meets a corner that is known, the rest of it is as before.
    const std::vector<Vec3> ahead = cornersAhead(nearCorners);
    const auto meeting = std::ranges::find_first_of(ahead, corners);
    if (meeting == ahead.end()) return findCorners();
    corners.erase(corners.begin(), std::ranges::find(corners, *meeting));
    corners.insert(corners.begin(), ahead.begin(), meeting);
    measure();
}

void Route::measure() {
    remaining = 0;
    Vec3 from = position();
    for (const Vec3& corner : corners) remaining += levelDistance(std::exchange(from, corner), corner);
}

}  // namespace zel::navigation
