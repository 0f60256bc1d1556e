// Walls, fences and rails, which join up from cell to cell.

#include "platform/site/layout.h"
#include "platform/site/noise.h"

namespace zel::site {
namespace {

/// Just inside a cell, so that the height is the cell's own.
constexpr float armReach = 0.4999f;

bool isTrack(const WallStyle& style) {
    return style.stops == Stops::nothing;
}

// Styles need not match: a fence joins a stone wall, but a track joins only tracks. The cell
// itself must have a wall.
bool joins(const Plan& plan, const Cell& cell, Spot direction) {
    const WallStyle* other = plan.at(cell.spot + direction).tile->wall;
    return plan.contains(cell.spot + direction) && other && isTrack(*other) == isTrack(*cell.tile->wall);
}

/// The directions of the walls next to a cell. A diagonal counts only where no square corner leads there.
std::vector<Spot> armsOf(const Plan& plan, const Cell& cell) {
    std::vector<Spot> arms;
    for (int side = 0; side < 4; ++side) {
        const Spot straight = sides[side];
        const Spot next = sides[(side + 1) % 4];
        if (joins(plan, cell, straight)) {
            arms.push_back(straight);
        } else if (!joins(plan, cell, next) && joins(plan, cell, straight + next)) {
            arms.push_back(straight + next);
        }
    }
    // Tracks that lie side by side do not branch into each other.
    const auto runs = [&](int axis) { return joins(plan, cell, sides[axis]) && joins(plan, cell, -sides[axis]); };
    // A track cell with tracks on both sides along an axis keeps just that pair. Where both axes
    // run through, sides[1] wins because it is tried first.
    for (const int axis : {1, 0}) {
        if (isTrack(*cell.tile->wall) && runs(axis)) return {sides[axis], -sides[axis]};
    }
    return arms;
}

}  // namespace

void Layout::layWall(const Cell& cell) {
    const WallStyle& style = *cell.tile->wall;
    const auto endOf = [&](Spot arm) { return plan.locate(Vec2(cell.spot) + Vec2(arm) * armReach); };
    const Vec3 centre = plan.locate(cell.spot);
    std::vector<Spot> arms = armsOf(plan, cell);
    const std::size_t joined = arms.size();
    // A wall with no neighbours runs along sides[1] when the cells on sides 0 and 2 are both open,
    // otherwise along sides[0].
    if (arms.empty()) arms.push_back(sides[plan.beside(cell, 0).isOpen() && plan.beside(cell, 2).isOpen() ? 1 : 0]);
    if (arms.size() == 1) arms.push_back(-arms[0]);

    if (arms.size() > 2 || arms[0] != -arms[1]) {
        for (const Spot& arm : arms) laySpan(style, centre, endOf(arm));
        layPost(style, centre, 0);
        return;
    }
    const float yaw = headingOf(endOf(arms[0]) - centre) + 90;
    laySpan(style, endOf(arms[0]), endOf(arms[1]));
    // Arms from index joined onward have no wall to meet, so these free ends get a post: both for
    // a lone wall, one where a wall stops, none in the middle of a run.
    for (std::size_t arm = joined; arm < arms.size(); ++arm) layPost(style, endOf(arms[arm]), yaw);
    const int count = arms[0].x != 0 ? cell.spot.x : cell.spot.y;
    if (count % style.postEvery == 0) layPost(style, endOf(arms[0]), yaw);
}

void Layout::layWallAlong(const WallStyle& style, const std::vector<Vec3>& points) {
    for (std::size_t index = 1; index < points.size(); ++index) {
        const float yaw = headingOf(points[index] - points[index - 1]) + 90;
        laySpan(style, points[index - 1], points[index]);
        // With 5 points and postEvery 2, posts stand at points 0 and 2, and the line below adds
        // the last one whatever the count.
        if ((index - 1) % static_cast<std::size_t>(style.postEvery) == 0) layPost(style, points[index - 1], yaw);
        if (index + 1 == points.size()) layPost(style, points[index], yaw);
    }
}

void Layout::laySpan(const WallStyle& style, Vec3 from, Vec3 to) {
    const Vec3 middle = (from + to) / 2.f;
    const float yaw = headingOf(to - from) - 90;
    // Sheared, not tilted, so that it stands upright on a slope.
    Mat4 transform = poseMatrix(middle, fromYaw(yaw));
    // The X axis becomes the whole way between the ends, divided by the model's length: a span 3
    // along and 1 up gives 1.5 along and 0.5 up, while Y is left alone.
    transform[0] = Vec4{(to - from) / spanLength, 0};
    if (const Piece* span = Dice(middle, 1).pick(style.spans)) placements.push_back({span, transform});

    // The box is not sheared, so it is let down to the height of the lower end. Ends at 0 and 1
    // with a style height of 2 give a base at 0 and a top at 2.5.
    const float fall = std::abs(to.y - from.y) / 2;
    const Box box{middle - axisUp * fall, {length(flattened(to - from)), style.height + fall, style.thickness}, yaw};
    solids.addObstacle(box, style.stops);
    if (style.stops == Stops::all) footprints.push_back(box);
}

void Layout::layPost(const WallStyle& style, Vec3 position, float yaw) {
    if (style.post) placements.push_back({style.post, poseMatrix(position, fromYaw(yaw))});
}

}  // namespace zel::site
