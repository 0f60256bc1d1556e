// The shape of the ground, and what belongs to it: cliffs, stairs, water and bridges.

#include <algorithm>

#include "platform/site/look.h"
#include "platform/site/noise.h"

namespace zel::site {
namespace {

// Builds the ground surface as a mesh of its own and adds cliffs, stairs, liquids and bridges to
// another. groundMesh lays one quad for each cell that is neither a block nor stairs, while
// addEarthworks goes through the same plan and adds whatever fills the steps and hollows between
// cells. Both move natural corners through weathered, which depends on nothing but the plan and
// the corner, so the edges of cliffs and ground still meet. Nothing is kept between calls.
constexpr float cliffLeastHeight = 1.2f;
constexpr float cliffCourse = 3.5f;  ///< The height of one row of facets.
constexpr float mostCourses = 2;
constexpr float stairOverhang = 0.06f;
constexpr float riserHeight = 0.22f;
/// How far below its banks a liquid stands, as a share of its depth.
constexpr float waterLine = 0.42f;
constexpr float deckThickness = 0.45f;
constexpr int pierEvery = 3;

// Rigid cells get the flat normal of two of their edges. Others compare the ground half a cell
// away on either side: with cells of 2, a rise of 0.2 on the left and a fall of 0.2 on the right
// give an x of 0.4 against a y of 2.
Vec3 slopeNormal(const Plan& plan, const Cell& cell, Vec3 corner) {
    if (cell.isRigid())
        return normalized(
            cross(plan.corner(cell, 1) - plan.corner(cell, 0), plan.corner(cell, 3) - plan.corner(cell, 0)));
    const float reach = plan.cellSize() / 2;
    const auto rise = [&](Vec3 direction) {
        const float difference = plan.groundHeight(corner + direction * reach) - corner.y;
        return std::abs(difference) < reach ? difference : 0;  // Any more is a cliff.
    };
    return normalized(Vec3{rise(-axisRight) - rise(axisRight), 2 * reach, rise(-axisForward) - rise(axisForward)});
}

/// The mean of the four cells that meet there, so that it fades out instead of ending in a square.
float glowAt(const Plan& plan, Vec3 corner) {
    // Cell centres lie on whole numbers, so a corner at 4.5 becomes vertex 5, and taking off
    // offsets of 0 and 1 gives cells 5 and 4.
    const Spot vertex(glm::round(plan.placeOf(corner) + 0.5f));
    float sum = 0;
    for (const Spot& offset : cornerOffsets) sum += plan.at(vertex - offset).ground->glow;
    return clamp01(sum / 4);
}

// Splits the face into one or two courses and each course into four triangles round a point pushed
// outwards, which gives the look of broken rock.
void addCliff(Mesh& mesh, const Plan& plan, Quad face, Vec3 out, Color color) {
    for (Vec3& corner : face) corner = weathered(plan, corner);
    const float height = std::max(face[3].y - face[0].y, face[2].y - face[1].y);
    // A height of 4 gives one course, 6 gives two, and 20 still gives two.
    const float courses = std::clamp(std::round(height / cliffCourse), 1.f, mostCourses);
    // The outward direction is part of the seed, so two cliffs that start at the same corner
    // differ.
    Dice dice(face[0] + out, 9);
    for (float course = 0; course < courses; ++course) {
        const float low = course / courses;
        const float high = (course + 1) / courses;
        const Quad part{lerp(face[0], face[3], low), lerp(face[1], face[2], low), lerp(face[1], face[2], high),
                        lerp(face[0], face[3], high)};
        const Vec3 boss = lerp(lerp(part[0], part[1], dice.range(0.3f, 0.7f)), lerp(part[3], part[2], 0.5f),
                               dice.range(0.3f, 0.75f)) +
                          out * dice.range(0.05f, 0.35f);
        for (int edge = 0; edge < 4; ++edge) {
            // Lower courses are darker: of two, the lower is shaded by 0.93 and the upper by 1,
            // before the random part.
            addPolygon(mesh, {part[edge], part[(edge + 1) % 4], boss},
                       shaded(color, lerp(0.86f, 1, high) * dice.range(0.93f, 1)));
        }
    }
}

void addDrops(Mesh& mesh, const Plan& plan, const Cell& cell) {
    for (int side = 0; side < 4; ++side) {
        const std::optional<Quad> drop = dropAt(plan, cell, side);
        // Steps at the edge of a block are left to the building, whose walls already reach down to
        // the lowest ground in front.
        if (!drop || cell.isBlock() || plan.beside(cell, side).isBlock()) continue;
        if (cell.isRigid()) {
            addWallFace(mesh, *drop, shaded(cell.ground->side, 1 - 0.08f * hashed(cell.spot.x, cell.spot.y)));
        } else {
            addCliff(mesh, plan, *drop, outward(side), cell.ground->side);
        }
    }
}

void addStairs(Mesh& mesh, const Plan& plan, const Cell& cell) {
    // The stairs run along the axis, and the index of the opposite corner stays in range only
    // while the axis is 0 or 1.
    const float ahead = cell.corners[cell.axis];
    const float behind = cell.corners[cell.axis + 2];
    // At least one step, so that level stairs do not divide by zero.
    const float steps = std::max(1.f, std::round(std::abs(ahead - behind) / riserHeight));
    // Starting one riser below the lower end gives even the lowest step some body. For a climb
    // from 0 to 1.1 there are five steps with tops at 0.11, 0.33 and so on to 0.99, all standing
    // on -0.22.
    const float foot = std::min(ahead, behind) - riserHeight;
    for (float step = 0; step < steps; ++step) {
        const float along = (step + 0.5f) / steps;
        const Vec3 base = plan.flatPoint(cell.spot) + outward(cell.axis) * (along - 0.5f) * plan.cellSize();
        const Vec3 size{plan.cellSize() + stairOverhang, lerp(behind, ahead, along) - foot, plan.cellSize() / steps};
        const float wear = static_cast<int>(step) % 2 == 0 ? 1 : 0.93f;
        addBox(mesh, {base + axisUp * foot, size, 90.f * static_cast<float>(cell.axis)},
               shaded(cell.ground->color, wear));
    }
}

/// The liquid in a cell, or lapping at it from a neighbour.
void addLiquid(Mesh& mesh, const Plan& plan, const Cell& cell) {
    // The cell itself comes first, then its sides, then its diagonals. The first source that
    // qualifies is used and ends the search, so a cell never gets two surfaces.
    for (const Spot& offset :
         {Spot{0}, sides[0], sides[1], sides[2], sides[3], Spot{1}, Spot{-1}, Spot{1, -1}, Spot{-1, 1}}) {
        const Cell& source = plan.at(cell.spot + offset);
        const float surface = source.level - source.ground->depth * waterLine;
        // The cell may not lie below the source's level, and some corner must dip under the
        // surface, or there would be nothing to see.
        if (!source.isLiquid() || cell.level < source.level || std::ranges::min(cell.corners) >= surface) continue;
        const Paint liquid = source.ground->liquid;
        const std::size_t first = mesh.vertices.size();
        mesh.addFace(quadOf(plan, cell, surface), liquid);
        // Recolours just the vertices added above: near the bank the bed's colour shows through,
        // and with depth the liquid's own takes over.
        for (MeshVertex& vertex : std::span(mesh.vertices).subspan(first)) {
            const float depth = (surface - plan.groundHeight(vertex.position)) / source.ground->depth;
            const float ripple = noise(Vec2{vertex.position.x, vertex.position.z} / 2.7f, 10);
            vertex.color = toRgba8(lerp(source.ground->patches, liquid.color, 0.4f + depth + 0.35f * ripple));
        }
        return;
    }
}

// The cell must have both a deck and a bridge style, as both are dereferenced unchecked.
void addBridge(Mesh& mesh, const Plan& plan, const Cell& cell) {
    const BridgeStyle& style = *cell.tile->bridge;
    const Quad deck = quadOf(plan, cell, *cell.deck);
    const auto corner = [&](int index) { return deck[(cell.axis + index) % 4]; };
    constexpr float boards = 4;
    for (float board = 0; board < boards; ++board) {
        const float near = board / boards;
        const float far = (board + 1) / boards;
        // The position along the bridge. Cells side by side share it, so a board keeps one shade
        // across the whole width.
        const int count = (cell.axis == 0 ? cell.spot.y : cell.spot.x);
        addPolygon(mesh,
                   {lerp(corner(0), corner(3), near), lerp(corner(1), corner(2), near), lerp(corner(1), corner(2), far),
                    lerp(corner(0), corner(3), far)},
                   shaded(style.deck, 1 - 0.16f * hashed(count, static_cast<int>(board))));
    }
    const Vec3 down = axisUp * -deckThickness;
    addPolygon(mesh, {deck[3] + down, deck[2] + down, deck[1] + down, deck[0] + down}, style.frame);
    for (int side = 0; side < 4; ++side) {
        // Where the deck goes on next door, neither an edge nor a pier is needed.
        if (plan.beside(cell, side).deck) continue;
        const Vec3 from = deck[side];
        const Vec3 to = deck[(side + 1) % 4];
        addPolygon(mesh, {from + down, to + down, to, from}, style.frame);
        // Piers stand under the long sides, not the ends, at every third cell along the bridge.
        if (side % 2 == cell.axis || (cell.axis == 0 ? cell.spot.y : cell.spot.x) % pierEvery != 0) continue;
        const Vec3 head = (from + to) / 2.f + down - outward(side) * 0.3f;
        const float foot = std::ranges::min(cell.corners);
        // Tall piers are thicker: one 7 high measures 0.9 across.
        const float girth = 0.4f + (head.y - foot) / 14;
        if (head.y > foot) addBox(mesh, {flattened(head) + axisUp * foot, {girth, head.y - foot, girth}}, style.frame);
    }
}

}  // namespace

Vec3 weathered(const Plan& plan, Vec3 corner) {
    const Spot vertex(glm::round(plan.placeOf(corner) + 0.5f));
    float low = corner.y;
    float high = corner.y;
    for (int index = 0; index < 4; ++index) {
        const Cell& cell = plan.at(vertex - cornerOffsets[index]);
        // One rigid, bridged or outside cell pins the corner, since what is built there does not
        // move with it.
        if (cell.isRigid() || cell.deck || !plan.contains(vertex - cornerOffsets[index])) return corner;
        low = std::min(low, cell.corners[index]);
        high = std::max(high, cell.corners[index]);
    }
    // Lower steps keep their shape. Past this point high and low differ, so the division below is
    // sound.
    if (high - low < cliffLeastHeight) return corner;

    // The face leans back towards the high side, though not from under the feet of anyone who can walk up there.
    Vec3 uphill{0};
    float lean = 0.36f;
    for (int index = 0; index < 4; ++index) {
        const Cell& cell = plan.at(vertex - cornerOffsets[index]);
        // Cells in the upper half decide which way is uphill.
        if (cell.corners[index] < (low + high) / 2) continue;
        uphill += normalized(plan.flatPoint(cell.spot) - flattened(corner));
        if (cell.isOpen()) lean = 0.04f;
    }
    const float up = (corner.y - low) / (high - low);
    // The foot moves out by 0.08 of a cell and the top moves back by the lean, plus a jitter that
    // doubles towards the top. Both ends use the same hash of the vertex, so they shift together.
    const float retreat = lerp(-0.08f, lean, up) + 0.1f * (hashed(vertex.x, vertex.y, 11) - 0.5f) * (1 + up);
    return corner + normalized(uphill) * retreat * plan.cellSize();
}

Mesh groundMesh(const Layout& layout) {
    const Plan& plan = layout.plan;
    Mesh mesh;
    for (const Cell& cell : plan.cells()) {
        // Buildings and stair boxes cover these cells themselves.
        if (cell.isBlock() || cell.tile->slope == Slope::stairs) continue;
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const Vec3& corner : quadOf(plan, cell, cell.corners)) {
            // Normal and glow are taken at the unmoved corner, where the cells of the plan really
            // meet.
            mesh.vertices.push_back({.position = weathered(plan, corner),
                                     .normal = slopeNormal(plan, cell, corner),
                                     .glow = static_cast<std::uint8_t>(255 * glowAt(plan, corner))});
        }
        for (const std::uint32_t corner : {0U, 1U, 2U, 0U, 2U, 3U}) mesh.indices.push_back(first + corner);
    }
    return mesh;
}

void addEarthworks(Mesh& mesh, const Plan& plan) {
    for (const Cell& cell : plan.cells()) {
        addDrops(mesh, plan, cell);
        addLiquid(mesh, plan, cell);
        if (cell.tile->slope == Slope::stairs) addStairs(mesh, plan, cell);
        if (cell.deck) addBridge(mesh, plan, cell);
    }
}

}  // namespace zel::site
