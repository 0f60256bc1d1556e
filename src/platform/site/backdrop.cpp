// The land from the edge of the ground to the horizon.

#include "platform/site/look.h"
#include "platform/site/noise.h"

namespace zel::site {
namespace {

// Measured from the centre of the ground, not from its rim.
constexpr float plainReach = 320;
constexpr int mountainSides = 7;
// Keeps the road from lying in the same plane as the ground beneath it.
constexpr float farRoadLift = 0.1f;
constexpr float farRoadPiece = 8;
// How far up from base to summit the high colour begins, before the dice shift it for each side.
constexpr float snowLine = 0.62f;

struct Range {
    int count;
    float distance;  ///< Beyond the ground's corners.
    float radius;
    float height;
    Color low;
    Color high;
};

// Rings the foot with base corners and, higher up, shoulder corners, then closes each side with
// two low triangles and one high triangle that meets the summit. There is no underside.
void addMountain(Mesh& mesh, Vec3 foot, float radius, float height, const Range& range) {
    Dice dice(foot, 8);
    const Vec3 summit = foot + Vec3{dice.spread(radius / 8), height, dice.spread(radius / 8)};
    std::array<Vec3, mountainSides> base;
    std::array<Vec3, mountainSides> shoulder;
    for (int side = 0; side < mountainSides; ++side) {
        // The shift is added before scaling, so it is a share of one step of about 51 degrees, not
        // an angle.
        const Vec3 out = headingDirection(360.f * (static_cast<float>(side) + dice.spread(0.25f)) / mountainSides);
        base[side] = foot + out * radius * dice.range(0.85f, 1.15f);
        shoulder[side] = lerp(base[side], summit, snowLine + dice.spread(0.12f)) + out * dice.spread(radius / 14);
    }
    for (int side = 0; side < mountainSides; ++side) {
        // Wraps round, so that side 6 joins side 0 and the ring closes.
        const int next = (side + 1) % mountainSides;
        // The four corners are shifted separately and seldom share a plane, hence two triangles,
        // each with a shade of its own.
        addPolygon(mesh, {base[side], base[next], shoulder[next]}, shaded(range.low, dice.range(0.9f, 1)));
        addPolygon(mesh, {base[side], shoulder[next], shoulder[side]}, shaded(range.low, dice.range(0.9f, 1)));
        addPolygon(mesh, {shoulder[side], shoulder[next], summit}, range.high);
    }
}

void addRange(Mesh& mesh, const Layout& layout, Vec3 centre, float groundRadius, const Range& range) {
    for (int index = 0; index < range.count; ++index) {
        // Each mountain has its own dice, so one that is skipped below does not change the others.
        // The count is part of the seed and tells the two ranges apart.
        Dice dice(Vec3{index, 0, groundRadius}, range.count);
        const float heading = 360 * (static_cast<float>(index) + dice.spread(0.35f)) / static_cast<float>(range.count);
        const float size = dice.range(0.65f, 1.15f);
        // With a ground radius of 100 and a distance of 30, the foot lies between 130 and 137.5
        // from the centre.
        const Vec3 foot = centre + headingDirection(heading) * (groundRadius + range.distance * dice.range(1, 1.25f));
        // Leaves a gap where a path runs through, sized to this mountain and not to the range's
        // nominal radius.
        if (layout.pathAt(foot, range.radius * size)) continue;
        addMountain(mesh, foot, range.radius * size, range.height * size, range);
    }
}

/// Carries each stretch of the ground's rim outwards, in its own colour, and down to the height of `centre`.
void addPlain(Mesh& mesh, const Plan& plan, Vec3 centre) {
    const auto farFrom = [&](Vec3 rim) { return centre + normalized(flattened(rim - centre)) * plainReach; };
    for (const Cell& cell : plan.cells()) {
        for (int side = 0; side < 4; ++side) {
            // Only edges without a neighbouring cell are carried outwards.
            if (plan.contains(cell.spot + sides[side])) continue;
            const Vec3 from = plan.corner(cell, side);
            // Side 3 asks for corner 4, which has to mean corner 0 again.
            const Vec3 to = plan.corner(cell, side + 1);
            const GroundStyle& ground = *cell.ground;
            // Liquid keeps its own paint, so water at the rim runs on outwards; other ground takes
            // a colour 40 per cent of the way to its patches.
            const Paint paint = cell.isLiquid() ? ground.liquid : Paint{lerp(ground.color, ground.patches, 0.4f)};
            mesh.addFace(Quad{farFrom(from), farFrom(to), to, from}, paint);
        }
    }
}

/// The part of a path that lies beyond the ground's picture.
void addFarRoad(Mesh& mesh, const Plan& plan, const Path& path) {
    const auto isBeyond = [&](Vec3 point) { return !plan.contains(Spot(glm::round(plan.placeOf(point)))); };
    const auto raised = [&](Vec3 point) { return point + axisUp * (plan.under(point).level + farRoadLift); };
    // A path without ground, or with fewer than two points, adds nothing.
    for (std::size_t index = 1; path.ground && index < path.points.size(); ++index) {
        const Vec3 from = path.points[index - 1];
        const Vec3 to = path.points[index];
        const Vec3 right = normalized(cross(axisUp, to - from)) * (path.width / 2);
        // Rounded up, so no piece exceeds the limit: a stretch of 20 becomes three pieces of about
        // 6.7. Two equal points give no pieces at all.
        const float pieces = std::ceil(distance(from, to) / farRoadPiece);
        for (float piece = 0; piece < pieces; ++piece) {
            const Vec3 near = raised(lerp(from, to, piece / pieces));
            const Vec3 far = raised(lerp(from, to, (piece + 1) / pieces));
            // A piece with just one end beyond is still drawn, so the road overlaps the rim
            // instead of leaving a gap.
            if (!isBeyond(near) && !isBeyond(far)) continue;
            addPolygon(mesh, {near - right, far - right, far + right, near + right}, path.ground->patches);
        }
    }
}

}  // namespace

Mesh backdropMesh(const Layout& layout) {
    const Plan& plan = layout.plan;
    Mesh mesh;
    if (!plan.outside()) return mesh;
    const Outside& land = *plan.outside();

    // The plain sinks to the lowest foot of the open cells: level 2 with a rise of 1 counts as 1.
    // At least one cell must be outside, or this stays at the largest float.
    float lowest = std::numeric_limits<float>::max();
    for (const Cell& cell : plan.cells()) {
        if (!cell.isInside) lowest = std::min(lowest, cell.level - cell.tile->rise);
    }
    const Vec3 northWest = plan.corner(plan.cells().front(), 0, lowest);
    // Relies on the first and last cells lying at opposite corners of the ground, which makes the
    // midpoint its centre.
    const Vec3 centre = (northWest + plan.corner(plan.cells().back(), 2, lowest)) / 2.f;
    addPlain(mesh, plan, centre);
    for (const Path& path : layout.paths) addFarRoad(mesh, plan, path);

    // Both points are at the same height, so this is half the diagonal: a ground of 60 by 80 gives
    // 50.
    const float groundRadius = distance(centre, northWest);
    // Low and high colour are the same here, so hills get no cap of another colour.
    addRange(mesh, layout, centre, groundRadius, {18, 30, 36, 13, land.hills, land.hills});
    if (land.mountainHeight > 0) {
        addRange(mesh, layout, centre, groundRadius, {15, 105, 85, land.mountainHeight, land.mountains, land.peaks});
    }
    return mesh;
}

}  // namespace zel::site
