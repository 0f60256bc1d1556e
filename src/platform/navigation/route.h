#pragma once

#include <DetourPathCorridor.h>

#include "platform/navigation/nav_mesh.h"

namespace zel::navigation {

/// A place on the mesh and the way from there to a goal. Both ends can move without a new search.
class Route {
public:
    Route();

    /// Starts afresh at a spot, with no goal.
    void begin(NavMesh& onMesh, const Spot& start);
    /// Heads for the reachable place nearest to `point`.
    void aimAt(Vec3 point);
    void dropGoal();
    /// As far towards `point` as the edges of the mesh allow.
    void slideTo(Vec3 point);
    /// Along the way, round its corners.
    void advance(float distance);
    /// Takes a short cut to the corner after the next, if one has come into view.
    void straighten();

    Vec3 position() const;
    Spot here() const { return {corridor.getFirstPoly(), position()}; }
    Vec3 goal() const { return corners.back(); }
    /// The goal, if the way is straight.
    Vec3 nextCorner() const { return corners.front(); }
    float length() const { return remaining; }

private:
    Spot end() const;
    std::span<const dtPolyRef> polygons() const { return std::span(corridor.getPath(), corridor.getPathCount()); }

    // Ways to reach a new goal, the cheapest first.
    bool slideGoalTo(const Spot& target);
    void extendTo(const Spot& target);
    void search(const Spot& target);

    std::vector<Vec3> cornersAhead(int most) const;
    void findCorners();
    void updateCorners();
    void measure();

    NavMesh* mesh = nullptr;
    dtPathCorridor corridor;
    Vec3 aimedAt{0};
    std::optional<Vec3> searchedGoal;  ///< Where the goal was at the last full search. Empty without a goal.
    std::vector<Vec3> corners{Vec3{0}};
    Vec3 goalAtCorners{0};  ///< Where the goal was when all the corners were last found.
    float remaining = 0;
};

}  // namespace zel::navigation
