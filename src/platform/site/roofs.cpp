/*
 * Builds a building's roof and the pieces that stand on it. addRoof works out the rise, picks a
 * builder by shape and collects everything in a mesh of its own, which it turns and moves onto the
 * building in one last step. Gables and arches differ only in the cross-section they hand to
 * addVault, while hips and pagodas stack rings of four corners with addBetween.
 */
#include "platform/site/look.h"
#include "platform/site/noise.h"

namespace zel::site {
namespace {

constexpr float overhang = 0.45f;
constexpr float thickness = 0.16f;
constexpr float highestRise = 4.5f;
constexpr float fasciaShade = 0.62f;
constexpr float areaPerRoofPiece = 48;

// Roofs are made about the origin, with the ridge along Z. `half` is half the building's width and length.

Quad ring(Vec2 half, float height) {
    // Rings share footOf's corner order, so equal indices in two rings mean the same corner, which
    // addBetween relies on.
    return footOf({axisUp * height, Vec3{half.x, 0, half.y} * 2.f});
}

void addBetween(Mesh& mesh, const Quad& low, const Quad& high, Color color) {
    for (int side = 0; side < 4; ++side) {
        const int next = (side + 1) % 4;
        addPolygon(mesh, {low[side], low[next], high[next], high[side]}, color);
    }
}

/// A cross-section from the left eave to the right, drawn out along the ridge.
void addVault(Mesh& mesh, Vec2 half, const std::vector<Vec2>& section, Color wall, Color roof) {
    const float reach = half.y + overhang;
    const Color fascia = shaded(roof, fasciaShade);
    const Vec3 up = axisUp * thickness;
    for (std::size_t index = 1; index < section.size(); ++index) {
        const Vec3 a{section[index - 1], reach};
        const Vec3 b{section[index], reach};
        const Vec3 c{section[index], -reach};
        const Vec3 d{section[index - 1], -reach};
        addPolygon(mesh, {a + up, b + up, c + up, d + up}, shaded(roof, index % 2 == 0 ? 1 : 0.94f));
        addPolygon(mesh, {d, c, b, a}, fascia);
        addPolygon(mesh, {a, b, b + up, a + up}, fascia);
        addPolygon(mesh, {c, d, d + up, c + up}, fascia);
        if (index == 1) addPolygon(mesh, {d, a, a + up, d + up}, fascia);
        if (index + 1 == section.size()) addPolygon(mesh, {b, c, c + up, b + up}, fascia);
    }
    for (const float end : {1.f, -1.f}) {
        std::vector<Vec3> gable{{half.x * end, 0, half.y * end}};
        // The inner points come from the section with x negated, so the section must be
        // symmetrical. Its first and last points are left out, because the gable ends at the
        // wall's corners and not at the eaves. Flipping x and z together for the other end is a
        // half turn, which keeps that face pointing outward.
        for (std::size_t index = 1; index + 1 < section.size(); ++index) {
            gable.emplace_back(-section[index].x * end, section[index].y, half.y * end);
        }
        gable.emplace_back(-half.x * end, 0, half.y * end);
        mesh.addFace(gable, {shaded(wall, 0.92f)});
    }
}

void addGable(Mesh& mesh, Vec2 half, float rise, Color wall, Color roof) {
    // The eave carries the slope on past the wall, so the roof passes through height 0 just at the
    // wall. With half.x 4 and rise 1.8 it lies at x 4.45 and height -0.2025.
    const Vec2 eave{half.x + overhang, -overhang * rise / half.x};
    const Vec2 middle{half.x / 2, rise / 2};
    const Vec2 left{-1, 1};
    addVault(mesh, half, {eave * left, middle * left, {0, rise}, middle, eave}, wall, roof);
    addBox(mesh, {axisUp * (rise + thickness / 2), {0.3f, thickness, 2 * (half.y + overhang) + 0.05f}},
           shaded(roof, 0.8f));
}

void addArch(Mesh& mesh, Vec2 half, float rise, Color wall, Color roof) {
    constexpr float segments = 8;
    std::vector<Vec2> section;
    for (float segment = 0; segment <= segments; ++segment) {
        // Cosine steps crowd the points near the eaves, where the curve is steepest. Segment 0
        // gives height 0, segment 2 half the rise and segment 4, in the middle, the full rise.
        const float across = -std::cos(radians(180 * segment / segments));
        section.emplace_back(across * (half.x + 0.15f), rise * (1 - across * across));
    }
    addVault(mesh, half, section, wall, roof);
}

/// `flare` is how far the eaves sweep out from a steeper upper roof.
void addHip(Mesh& mesh, Vec2 half, float rise, float flare, Color roof) {
    const Vec2 eaves = half + overhang + flare;
    // Without flare the knee stands right over the walls. A flare of 0.9 on half.x 1 is cut to
    // 0.5, so the knee of a narrow building moves in by just 0.3.
    const Vec2 knee = half - std::min(flare, half.x / 2) * 0.6f;
    const Quad under = ring(eaves, 0);
    const Quad bend = ring(knee, thickness + rise * 0.2f + flare * 0.25f);
    addPolygon(mesh, {under[3], under[2], under[1], under[0]}, shaded(roof, fasciaShade));
    addBetween(mesh, under, ring(eaves, thickness), shaded(roof, fasciaShade));
    addBetween(mesh, ring(eaves, thickness), bend, shaded(roof, 0.93f));
    const Vec2 ridge{0.1f, half.y - half.x * 0.8f};
    addBetween(mesh, bend, ring(ridge, rise + flare), roof);
    addBox(mesh, {axisUp * (rise + flare - thickness), {0.35f, 2 * thickness, 2 * ridge.y + flare + 0.2f}},
           shaded(roof, 0.75f));
}

}  // namespace

void addRoof(Mesh& mesh, const BlockStyle& style, const Box& walls, Color wallColor, Color roofColor) {
    const Vec2 half = Vec2{walls.size.x, walls.size.z} / 2.f;
    const float rise = std::min(half.x * style.pitch, highestRise);
    Mesh roof;
    float crown = rise;
    switch (style.roof) {
        case RoofShape::gable: addGable(roof, half, rise, wallColor, roofColor); break;
        case RoofShape::arch: addArch(roof, half, rise, wallColor, roofColor); break;
        case RoofShape::hip: addHip(roof, half, rise, 0, roofColor); break;
        case RoofShape::pagoda: addHip(roof, half, rise, 0.9f, roofColor); break;
        case RoofShape::none:
        case RoofShape::flat:
        case RoofShape::battlement:
        case RoofShape::ruin:
            roof.addFace(ring(half, 0), {roofColor});
            crown = 0;
            break;
    }
    Dice dice(walls.base, 15);
    const int count = style.roofPieces.empty() ? 0 : dice.count(walls.size.x * walls.size.z / areaPerRoofPiece);
    for (int index = 0; index < count; ++index) {
        const float across = crown > 0 ? 0 : dice.spread(half.x - 1);
        // Each piece has its own stretch of the length and stays between 0.3 and 0.7 of it. With
        // two pieces the first lands between -0.7 and -0.3, the second between 0.3 and 0.7.
        const float along = 2 * (static_cast<float>(index) + dice.range(0.3f, 0.7f)) / static_cast<float>(count) - 1;
        const Vec3 point{across, crown,
                         along * (style.roof == RoofShape::hip ? half.y - half.x * 0.8f : half.y - 0.5f)};
        if (const Piece* piece = dice.pick(style.roofPieces)) roof.append(*piece->mesh, poseMatrix(point));
    }
    // The roof's height 0 lands on walls.base itself; the height of the box is not added.
    mesh.append(roof, poseMatrix(walls.base, fromYaw(walls.yaw)));
}

}  // namespace zel::site
