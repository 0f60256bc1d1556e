/*
 * Turns a site's plan into what can be stood on or bumped into, and answers which path or surface
 * lies at a point. The constructor reads marks and paths, then goes once through the cells, then
 * adds the placements. The play bounds grow along the way from ground and decks, and `enclose`
 * needs them complete, so it runs last. Corners go round a cell, and side `n` runs from corner `n`
 * to the next one.
 */
#include "platform/site/layout.h"

#include <algorithm>

namespace zel::site {
namespace {

constexpr float filledHeight = 6;
constexpr float headroom = 4;
constexpr float fenceHeight = 30;
/// The shell that catches every ray leaves room for aircraft inside it.
constexpr float shellReach = 600;
constexpr float railingInset = 0.08f;

}  // namespace

Quad quadOf(const Plan& plan, const Cell& cell, const Corners& heights) {
    Quad quad;
    for (int corner = 0; corner < 4; ++corner) quad[corner] = plan.corner(cell, corner, heights[corner]);
    return quad;
}

std::optional<Quad> dropAt(const Plan& plan, const Cell& cell, int side) {
    if (!plan.contains(cell.spot + sides[side])) return {};
    const Cell& other = plan.beside(cell, side);
    const Vec3 first = plan.corner(cell, side);
    const Vec3 second = plan.corner(cell, side + 1);
    // The neighbour sees the shared edge the other way round: for side 0, corner 0 meets its
    // corner 3 and corner 1 meets its corner 2. Taking the lower height keeps the foot from rising
    // above this cell where the neighbour is higher at one end. With 2 and 2 here against 0.5 and
    // 3 there, the feet are 0.5 and 2, which leaves a triangle.
    const float firstFoot = std::min(first.y, other.corners[(side + 3) % 4]);
    const float secondFoot = std::min(second.y, other.corners[(side + 2) % 4]);
    if (first.y - firstFoot + second.y - secondFoot < 0.01f) return {};
    return Quad{plan.corner(cell, side, firstFoot), plan.corner(cell, side + 1, secondFoot), second, first};
}

std::optional<float> lintelAt(const Plan& plan, const Cell& cell, int side) {
    const Cell& other = plan.beside(cell, side);
    if (!cell.isCoveredFloor() || cell.tile->rise > 0) return {};
    // A doorway has a lintel even towards its own building, but not against a block or a further
    // doorway.
    if (cell.tile->isDoorway) {
        if (other.isBlock() || other.tile->isDoorway) return {};
    } else if (other.building == cell.building || (other.isBlock() && other.roofTop >= cell.roofTop)) {
        return {};
    }
    // At least 0.2 of wall stays under the roof: with level 0, door height 2.5 and roof top 2.6
    // the lintel begins at 2.4.
    return std::min(cell.level + cell.roof->doorHeight, cell.roofTop - 0.2f);
}

// `kit` must be declared before `plan`, which is built from it.
Layout::Layout(const Data& site, const Data& extras) : kit(site), plan(site, kit) {
    readMarks(site["marks"]);
    for (const Data& path : site["paths"].items()) readPath(path);
    for (const Cell& cell : plan.cells()) {
        layGround(cell);
        if (cell.roof) layStructure(cell);
        if (cell.deck) layBridge(cell);
        if (cell.tile->wall) layWall(cell);
        furnish(cell);
    }
    for (const Data& list : {site["place"], extras}) {
        for (const Data& placement : list.items()) readPlacement(placement);
    }
    enclose();
}

void Layout::layGround(const Cell& cell) {
    const Quad ground = quadOf(plan, cell, cell.corners);
    if (cell.isInside && cell.isOpen()) {
        solids.addFloor(ground);
    } else {
        solids.addFace(ground);
    }
    for (int side = 0; side < 4; ++side) {
        if (const std::optional<Quad> drop = dropAt(plan, cell, side)) solids.addFace(*drop);
    }
    // Cells outside get their ground and drops, but must not widen the bounds of play.
    if (!cell.isInside) return;
    for (const Vec3& corner : cell.isOpen() ? ground : quadOf(plan, cell, cell.level)) {
        bounds.include(corner);
    }
    if (cell.tile->isFilled) {
        // Starting from the lowest corner leaves no gap under the box on sloping ground.
        const Vec3 base = plan.flatPoint(cell.spot) + axisUp * std::ranges::min(cell.corners);
        solids.addBox({base, {plan.cellSize(), filledHeight, plan.cellSize()}}, Stops::all);
    }
}

void Layout::layStructure(const Cell& cell) {
    const Quad top = quadOf(plan, cell, cell.roofTop);
    solids.addFace(top);
    for (int side = 0; side < 4; ++side) {
        const Cell& other = plan.beside(cell, side);
        std::optional<float> foot = lintelAt(plan, cell, side);
        // A block's wall goes down to the ground, except towards a block of the same building,
        // where nobody can reach it.
        if (cell.isBlock() && !(other.isBlock() && other.building == cell.building)) foot = cell.corners[side];
        if (!foot) continue;
        solids.addFace(
            {plan.corner(cell, side, *foot), plan.corner(cell, side + 1, *foot), top[(side + 1) % 4], top[side]});
    }
}

void Layout::layBridge(const Cell& cell) {
    const Quad deck = quadOf(plan, cell, *cell.deck);
    solids.addFloor(deck);
    for (const Vec3& corner : deck) bounds.include(corner);
    const WallStyle* railing = cell.tile->bridge->railing;
    // The two sides along the bridge: axis 0 gives sides 1 and 3, axis 1 gives 2 and 0. A side
    // that meets another deck gets no railing, so neighbouring decks join into a wider one.
    for (const int side : {cell.axis + 1, (cell.axis + 3) % 4}) {
        if (!railing || plan.beside(cell, side).deck) continue;
        const Vec3 inset = outward(side) * -railingInset;
        layWallAlong(*railing, {deck[side] + inset, deck[(side + 1) % 4] + inset});
    }
}

// Play between heights 0 and 5 becomes -1 to 9. The fence then starts at -1 and is 10 + 30 high,
// so it ends at 39. The shell starts from the same floor.
void Layout::enclose() {
    bounds.low.y -= 1;
    bounds.high.y += headroom;
    const Vec3 floor = flattened(bounds.centre()) + axisUp * bounds.low.y;
    solids.addBox({floor, bounds.size() + axisUp * fenceHeight}, Stops::bodies);
    solids.addBox({floor, Vec3{2 * shellReach, shellReach, 2 * shellReach}}, Stops::all);
}

const Path* Layout::pathAt(Vec3 point, float clearance) const {
    // Searched from the back, so where paths cross the one listed last wins.
    const auto found = std::find_if(paths.rbegin(), paths.rend(), [&](const Path& path) {
        return path.distanceTo(point) < path.width / 2 + clearance;
    });
    return found == paths.rend() ? nullptr : &*found;
}

Surface Layout::surfaceAt(Vec3 point) const {
    const Cell& cell = plan.under(point);
    // The deck comes first because it covers both the ground and any path there. A path without a
    // ground of its own leaves the cell's surface in force.
    if (cell.deck) return cell.tile->bridge->surface;
    const Path* path = pathAt(point);
    return path && path->ground ? path->ground->surface : cell.ground->surface;
}

}  // namespace zel::site
