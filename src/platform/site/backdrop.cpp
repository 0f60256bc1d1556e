// The land from the edge of the ground to the horizon.

#include "platform/site/look.h"
#include "platform/site/noise.h"

namespace zel::site {
namespace {

constexpr float plainReach = 320;
constexpr int mountainSides = 7;
constexpr float snowLine = 0.62f;

struct Range {
    int count;
    float distance;  ///< Beyond the ground's corners.
    float radius;
    float height;
    Color low;
    Color high;
};

void addMountain(Mesh& mesh, Vec3 foot, float radius, float height, const Range& range) {
    Dice dice(foot, 8);
    const Vec3 summit = foot + Vec3{dice.spread(radius / 8), height, dice.spread(radius / 8)};
    std::array<Vec3, mountainSides> base;
    std::array<Vec3, mountainSides> shoulder;
    for (int side = 0; side < mountainSides; ++side) {
        const Vec3 out = headingDirection(360.f * (static_cast<float>(side) + dice.spread(0.25f)) / mountainSides);
        base[side] = foot + out * radius * dice.range(0.85f, 1.15f);
        shoulder[side] = lerp(base[side], summit, snowLine + dice.spread(0.12f)) + out * dice.spread(radius / 14);
    }
    for (int side = 0; side < mountainSides; ++side) {
        const int next = (side + 1) % mountainSides;
        addPolygon(mesh, {base[side], base[next], shoulder[next]}, shaded(range.low, dice.range(0.9f, 1)));
        addPolygon(mesh, {base[side], shoulder[next], shoulder[side]}, shaded(range.low, dice.range(0.9f, 1)));
        addPolygon(mesh, {shoulder[side], shoulder[next], summit}, range.high);
    }
}

void addRange(Mesh& mesh, Vec3 centre, float groundRadius, const Range& range) {
    for (int index = 0; index < range.count; ++index) {
        Dice dice(Vec3{index, 0, groundRadius}, range.count);
        const float heading = 360 * (static_cast<float>(index) + dice.spread(0.35f)) / static_cast<float>(range.count);
        const float size = dice.range(0.65f, 1.15f);
        const Vec3 foot = centre + headingDirection(heading) * (groundRadius + range.distance * dice.range(1, 1.25f));
        addMountain(mesh, foot, range.radius * size, range.height * size, range);
    }
}

}  // namespace

Mesh backdropMesh(const Layout& layout) {
    const Plan& plan = layout.plan;
    Mesh mesh;
    if (!plan.outside()) return mesh;
    const Outside& land = *plan.outside();

    const Cell& first = plan.cells().front();
    const Cell& last = plan.cells().back();
    float lowest = first.level;
    for (const Cell& cell : plan.cells()) lowest = std::min(lowest, cell.isInside ? lowest : cell.level);
    const Vec3 northWest = plan.corner(first, 0, lowest);
    const Vec3 southEast = plan.corner(last, 2, lowest);
    const Vec3 centre = (northWest + southEast) / 2.f;
    const Quad inner = footOf({centre, glm::abs(southEast - northWest)});
    const Quad outer = footOf({centre, Vec3{2 * plainReach}});
    for (int side = 0; side < 4; ++side) {
        const int next = (side + 1) % 4;
        addPolygon(mesh, {outer[side], outer[next], inner[next], inner[side]}, land.ground->patches);
    }

    const float groundRadius = distance(centre, northWest);
    addRange(mesh, centre, groundRadius, {18, 30, 36, 13, land.hills, land.hills});
    if (land.mountainHeight > 0) {
        addRange(mesh, centre, groundRadius, {15, 105, 85, land.mountainHeight, land.mountains, land.peaks});
    }
    return mesh;
}

}  // namespace zel::site
