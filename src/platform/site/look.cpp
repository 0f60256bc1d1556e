/*
 * Builds the meshes that show a finished layout: one for earthworks, buildings, placed pieces and
 * the growth outside, another for the small things scattered inside. Both put their pieces in
 * through `addVaried`, which tints each one and leaves out undersides that rest on something.
 * Random draws come from dice made from a position and a number that differs between tint, outside
 * and scatter, not from one shared sequence.
 */
#include "platform/site/look.h"

#include "platform/site/noise.h"

namespace zel::site {
namespace {

constexpr float tintSpread = 0.07f;
/// Nobody sees into a gap this narrow.
constexpr float hiddenGap = 0.2f;
constexpr float footShade = 0.74f;
/// How far the trees outside keep from a road that runs through them.
constexpr float roadVerge = 1.2f;

// Pieces are only ever darkened: the brightness lies between 0.86 and 1.
void addVaried(Mesh& mesh, const Piece& piece, const Mat4& transform) {
    const float brightness = 1 - Dice(Vec3(transform[3]), 5).range(0, 2 * tintSpread);
    const Color tint = shaded(Color{}, brightness);
    // Column 1 is where the model's up axis ends up. Only if it still points straight up does the
    // model's underside lie on the ground; a tilted piece may show it and is added whole.
    if (transform[1].x == 0 && transform[1].z == 0 && transform[1].y > 0) {
        addResting(mesh, *piece.mesh, transform, -axisUp, tint);
    } else {
        mesh.append(*piece.mesh, transform, tint);
    }
}

Vec3 spotIn(const Plan& plan, const Cell& cell, Dice& dice) {
    // Staying within 0.49 of the middle keeps the point off the cell's border. The height is
    // looked up afterwards, since it depends on the spot.
    const Vec3 point = plan.flatPoint(Vec2(cell.spot) + Vec2{dice.spread(0.49f), dice.spread(0.49f)});
    return point + axisUp * plan.groundHeight(point);
}

void addOutsidePieces(Mesh& mesh, const Layout& layout, const Outside& land) {
    const Plan& plan = layout.plan;
    for (const Cell& cell : plan.cells()) {
        const bool isWild = cell.tile->rise > 0 || (cell.ground == land.ground && !cell.tile->wall);
        if (cell.isInside || !isWild) continue;
        // Further out they stand thinner and taller: the same skyline for fewer triangles.
        const Spot beyond = glm::abs(cell.spot - glm::clamp(cell.spot, Spot{0}, plan.size() - 1));
        // Grows with the distance from the plan's edge: 3 cells out with a margin of 12 is 0.25.
        const float depth = static_cast<float>(std::max(beyond.x, beyond.y)) / static_cast<float>(plan.margin());
        // From 1.3 near the edge down to 0.35 at the far end, and there only 0.14 on cells that
        // rise.
        const float thinning = lerp(1.3f, 0.35f, depth) * (cell.tile->rise > 0 ? 0.4f : 1);
        Dice dice(plan.flatPoint(cell.spot), 6);
        for (int left = dice.count(land.density * thinning); left > 0; --left) {
            const Vec3 point = spotIn(plan, cell, dice);
            const Piece* piece = dice.pick(land.pieces);
            // A rejected spot is not drawn again, so a road takes its share out of the count
            // instead of crowding the trees beside it.
            if (!piece || layout.pathAt(point, roadVerge)) continue;
            const float scale = dice.range(land.scale.x, land.scale.y) * lerp(0.9f, 1.35f, depth);
            addVaried(mesh, *piece, poseMatrix(point, fromYaw(dice.range(0, 360)), Vec3{scale}));
        }
    }
}

}  // namespace

// Appends the whole model, then closes up the index list over the triangles it drops. `against`
// must be a unit vector in the model's own space, as the tests use the untransformed vertices.
// With straight down, a downward face at height 0.1 goes and one at 0.5 stays. Dropped triangles
// leave their vertices behind.
void addResting(Mesh& mesh, const Mesh& model, const Mat4& transform, Vec3 against, Color tint) {
    const std::size_t first = mesh.indices.size();
    mesh.append(model, transform, tint);
    std::size_t kept = first;
    for (std::size_t index = 0; index < model.indices.size(); index += 3) {
        const MeshVertex& corner = model.vertices[model.indices[index]];
        if (dot(corner.normal, against) > 0.99f && dot(corner.position, against) > -hiddenGap) continue;
        // `kept` never runs ahead of the triangle being read, so no index is overwritten before
        // its turn.
        for (std::size_t offset = 0; offset < 3; ++offset) mesh.indices[kept++] = mesh.indices[first + index + offset];
    }
    mesh.indices.resize(kept);
}

void addPolygon(Mesh& mesh, std::initializer_list<Vec3> corners, Color color) {
    mesh.addFace({corners.begin(), corners.size()}, {color});
}

void addWallFace(Mesh& mesh, const Quad& corners, Color color) {
    const std::size_t first = mesh.vertices.size();
    mesh.addFace(corners, {color});
    // Expects the two foot corners first. The higher of them is the limit, so that both are
    // darkened on a slope: feet at 0.5 and 1 give 1.
    const float foot = std::max(corners[0].y, corners[1].y);
    for (MeshVertex& vertex : std::span(mesh.vertices).subspan(first)) {
        if (vertex.position.y <= foot) vertex.color = toRgba8(shaded(color, footShade));
    }
}

// Makes four sides and a top but no underside, so a box hanging in the air is open from below.
void addBox(Mesh& mesh, const Box& box, Color color) {
    const Quad foot = footOf(box);
    const Quad top = footOf({box.base + axisUp * box.size.y, box.size, box.yaw});
    for (int side = 0; side < 4; ++side) {
        addWallFace(mesh, {foot[side], foot[(side + 1) % 4], top[(side + 1) % 4], top[side]}, color);
    }
    mesh.addFace(top, {color});
}

Mesh sceneryMesh(const Layout& layout) {
    Mesh mesh;
    addEarthworks(mesh, layout.plan);
    addBuildings(mesh, layout.plan);
    for (const Placement& placement : layout.placements) addVaried(mesh, *placement.piece, placement.transform);
    if (layout.plan.outside()) addOutsidePieces(mesh, layout, *layout.plan.outside());
    return mesh;
}

// Leaves out slopes and cells that hold an object. Once everything is in the mesh, its normals are
// bent upwards: (1, 0, 0) becomes about (0.45, 0.89, 0).
Mesh scatterMesh(const Layout& layout) {
    const Plan& plan = layout.plan;
    Mesh mesh;
    for (const Cell& cell : plan.cells()) {
        if (!cell.isInside || !cell.isOpen() || cell.tile->slope != Slope::none || cell.tile->object) continue;
        Dice dice(plan.flatPoint(cell.spot), 7);
        // Density counts per square unit of ground: 0.1 on cells 4 wide asks for 1.6 pieces.
        for (int left = dice.count(cell.ground->density * plan.cellSize() * plan.cellSize()); left > 0; --left) {
            const Vec3 point = spotIn(plan, cell, dice);
            const Piece* piece = dice.pick(cell.ground->scatter);
            if (!piece || layout.pathAt(point)) continue;
            addVaried(mesh, *piece, poseMatrix(point, fromYaw(dice.range(0, 360)), Vec3{dice.range(0.7f, 1.3f)}));
        }
    }
    // Lit almost as the ground is, thin blades blend into it instead of showing as dark specks.
    for (MeshVertex& vertex : mesh.vertices) vertex.normal = normalized(vertex.normal + 2.f * axisUp);
    return mesh;
}

}  // namespace zel::site
