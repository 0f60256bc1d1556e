// Blocks of cells as houses and interiors: walls, windows, doors, ceilings and lamps.

#include <algorithm>

#include "platform/site/look.h"
#include "platform/site/noise.h"

namespace zel::site {
namespace {

// Turns the roofed cells of a plan into houses and interiors, and appends their geometry and lamps
// to one mesh. addBuildings groups the cells by building number and hands each group to a
// short-lived Building, which takes its style, height and colours from its first cell. That object
// finds the exposed wall faces, picks a door among them, and then draws walls, ceilings, lamps and
// roofs. Random choices are seeded by position, so a house does not change with what was drawn
// before it.
constexpr float pilasterWidth = 0.28f;
constexpr float pilasterDepth = 0.09f;
constexpr float lintelDepth = 0.3f;

// One side of one cell. Opposite sides differ by two, so walls on even sides run along x and those
// on odd sides along y.
struct Face {
    const Cell* cell;
    int side;

    /// Counts the cells along the wall.
    int index() const { return side % 2 == 0 ? cell->spot.x : cell->spot.y; }
    bool operator==(const Face&) const = default;
};

class Building {
public:
    // There must be at least one member, and the first must have a roof, because style and height
    // are read from it for the whole building.
    Building(Mesh& target, const Plan& grid, std::vector<const Cell*> members)
        : mesh(target), plan(grid), cells(std::move(members)), style(*cells[0]->roof), top(cells[0]->roofTop) {
        Dice dice(plan.flatPoint(cells[0]->spot), 12);
        wallColor = dice.pick(style.colors);
        roofColor = dice.pick(style.roofColors);
    }

    void draw() {
        const std::vector<Face> faces = exposedFaces();
        const std::optional<Face> door = chooseDoor(faces);
        // An empty door equals no face, so a building without one simply passes false for each
        // wall.
        for (const Face& face : faces) drawWall(face, face == door);
        for (const Cell* cell : cells) {
            if (cell->isCoveredFloor()) drawCeiling(*cell);
        }
        drawLamps();
        drawRoofs();
    }

private:
    std::vector<Face> exposedFaces() const {
        std::vector<Face> faces;
        for (const Cell* cell : cells) {
            for (int side = 0; side < 4 && cell->isBlock(); ++side) {
                const Cell& other = plan.beside(*cell, side);
                // A wall between two blocks shows only where the neighbour's roof is lower than
                // this one.
                if (!other.isBlock() || other.roofTop < top) faces.push_back({cell, side});
            }
        }
        return faces;
    }

    /// A shut house has its door where a path leads to it, or else towards the middle of the site.
    std::optional<Face> chooseDoor(const std::vector<Face>& faces) const {
        // The check for empty faces also protects the search below, since the maximum of an empty
        // range is undefined.
        if (!style.facade.door || faces.empty() || std::ranges::any_of(cells, &Cell::isCoveredFloor)) return {};
        Vec2 middle{0};
        for (const Cell* cell : cells) middle += Vec2(cell->spot) / static_cast<float>(cells.size());
        const Vec2 inwards = normalized(Vec2(plan.size()) / 2.f - middle);
        return std::ranges::max(faces, {}, [&](const Face& face) {
            const Cell& front = plan.beside(*face.cell, face.side);
            const bool isClear = front.isOpen() && !front.tile->wall && front.tile->pieces.empty();
            const Vec2 along = sides[(face.side + 1) % 4];
            // A clear front outweighs the rest, then ground other than grass, then facing the
            // middle of the site, less the distance from the middle of the house along the wall. A
            // clear paved face three cells off centre that looks inwards scores 100 + 10 + 2 - 3 =
            // 109, and beats a centred one on grass with 102.
            return (isClear ? 100.f : 0) + (front.ground->surface != Surface::grass ? 10.f : 0) +
                   2 * dot(Vec2(sides[face.side]), inwards) - std::abs(dot(Vec2(face.cell->spot) - middle, along));
        });
    }

    // Corners run bottom left, bottom right, top right, top left. With out set, the quad also
    // grows by that much at both ends, so that projecting bands meet round a corner.
    Quad upright(const Face& face, float from, float to, float out = 0) const {
        const Vec3 shift = outward(face.side) * out;
        const Vec3 along = outward((face.side + 1) % 4) * out;
        const Vec3 left = plan.corner(*face.cell, face.side, 0) + shift - along;
        const Vec3 right = plan.corner(*face.cell, face.side + 1, 0) + shift + along;
        return {left + axisUp * from, right + axisUp * from, right + axisUp * to, left + axisUp * to};
    }

    void drawWall(const Face& face, bool hasDoor) {
        const Cell& front = plan.beside(*face.cell, face.side);
        // The wall starts at the lowest point in front of it, so no gap opens on sloping ground.
        const float ground = std::min(std::ranges::min(front.corners), face.cell->level);
        const float floor = front.isCoveredFloor() ? std::ranges::min(front.corners) : top - style.height;
        addWallFace(mesh, upright(face, ground, top), wallColor);
        if (style.roof == RoofShape::ruin) drawBrokenTop(face);
        if (style.roof == RoofShape::battlement && !front.roof) drawMerlon(face);
        for (const Band& band : style.facade.bands) {
            // Negative heights count down from the top and positive ones up from the floor. Zero
            // means the ground as a start but the top as an end: with the top at 6, a band from
            // -0.5 to 0 covers 5.5 to 6.
            const float from = band.from < 0 ? top + band.from : (band.from == 0 ? ground : floor + band.from);
            drawBand(face, from, band.to <= 0 ? top + band.to : floor + band.to, band);
        }
        // Above a neighbouring roof or a raised tile the wall stays bare of pilasters, windows and
        // doors.
        if (front.isBlock() || front.tile->rise > 0) return;
        drawPilasters(face, ground);
        if (!front.tile->isDoorway) drawPanels(face, floor, hasDoor);
    }

    void drawBand(const Face& face, float from, float to, const Band& band) {
        const Quad front = upright(face, from, to, band.out);
        const Quad wall = upright(face, from, to);
        mesh.addFace(front, band.paint);
        // Shallow bands get no edges; deeper ones need a top, and an underside too unless they
        // start at the ground.
        if (band.out < pilasterDepth) return;
        mesh.addFace(Quad{front[3], front[2], wall[2], wall[3]}, band.paint);
        if (band.from != 0) mesh.addFace(Quad{wall[0], wall[1], front[1], front[0]}, band.paint);
    }

    void drawBrokenTop(const Face& face) {
        const Quad edge = upright(face, top, top);
        // The height is seeded by the point itself, so two faces that share a corner rise to the
        // same height there and the broken edge stays closed.
        const auto raised = [](Vec3 point) { return point + axisUp * Dice(point, 13).range(0, 1.8f); };
        const Vec3 notch = raised(lerp(edge[0], edge[1], 0.45f));
        for (const auto& [from, to] : {std::pair(raised(edge[0]), notch), std::pair(notch, raised(edge[1]))}) {
            const Quad shard{Vec3{from.x, top, from.z}, Vec3{to.x, top, to.z}, to, from};
            mesh.addFace(shard, {wallColor});
            // The same shard with its corners reversed, to be seen from behind, in a darker shade.
            addPolygon(mesh, {shard[3], shard[2], shard[1], shard[0]}, shaded(wallColor, 0.6f));
        }
    }

    void drawMerlon(const Face& face) {
        const Vec3 middle = plan.flatPoint(face.cell->spot) + outward(face.side) * (plan.cellSize() / 2);
        const Vec3 size{plan.cellSize() * 0.55f, 0.8f, 0.5f};
        addBox(mesh, {middle + axisUp * top, size, 90.f * static_cast<float>(face.side)}, wallColor);
    }

    void drawPilasters(const Face& face, float ground) {
        if (!style.facade.pilaster) return;
        const bool isCorner = !plan.beside(*face.cell, (face.side + 3) % 4).isBlock();
        // Each face draws the joint at its left end, which on sides 2 and 3 is the far end of the
        // cell. Adding one there gives a joint the same number on opposite walls: x = 2 on side 2
        // and x = 3 on side 0 both give 3.
        const int joint = face.index() + (face.side < 2 ? 0 : 1);
        if (!isCorner && joint % style.facade.pilasterEvery != 0) return;
        // The box is centred on the wall plane, so half of its depth shows. It ends a centimetre
        // below the top to keep its upper face from coinciding with the roof's edge.
        const Vec3 size{pilasterWidth, top - ground - 0.01f, isCorner ? pilasterWidth : 2 * pilasterDepth};
        addBox(mesh, {plan.corner(*face.cell, face.side, ground), size, 90.f * static_cast<float>(face.side)},
               *style.facade.pilaster);
    }

    void drawPanels(const Face& face, float floor, bool hasDoor) {
        const Vec3 middle = plan.flatPoint(face.cell->spot) + outward(face.side) * (plan.cellSize() / 2);
        const Facade& facade = style.facade;
        const bool hasPanels = !facade.panels.empty() && face.index() % facade.panelEvery == 0;
        Dice dice(middle, 14);
        for (int storey = 0; storey < style.storeys; ++storey) {
            // The door takes the place of the lowest panel, even on a wall that has no panels.
            // Storeys above it still follow the panel spacing.
            const Piece* piece = hasDoor && storey == 0 ? facade.door : hasPanels ? dice.pick(facade.panels) : nullptr;
            // With a height of 6 and two storeys, the panels stand at 0 and 3 above the floor.
            const float height = floor + style.height * static_cast<float>(storey) / static_cast<float>(style.storeys);
            if (!piece) continue;
            addResting(mesh, *piece->mesh,
                       poseMatrix(middle + axisUp * height, fromYaw(90.f * static_cast<float>(face.side))),
                       -axisForward);
        }
    }

    void drawCeiling(const Cell& cell) {
        const bool isLow = cell.tile->isDoorway;
        // Doorways get a ceiling at door height, but never above the top. Elsewhere it hangs
        // slightly below the top, clear of the roof.
        const Quad ceiling = quadOf(plan, cell, isLow ? std::min(cell.level + style.doorHeight, top) : top - 0.02f);
        const float wear = (cell.spot.x + cell.spot.y) % 2 == 0 ? 1 : 0.94f;
        addPolygon(mesh, {ceiling[3], ceiling[2], ceiling[1], ceiling[0]}, shaded(style.ceiling, wear));
        for (int side = 0; side < 4; ++side) {
            const std::optional<float> foot = lintelAt(plan, cell, side);
            if (!foot) continue;
            const Quad outer = upright({&cell, side}, *foot, top);
            mesh.addFace(outer, {wallColor});
            if (style.facade.pilaster) {
                // The band's own from is not used as a height here; being other than zero, it
                // makes drawBand add the underside, which people see as they walk through.
                drawBand({&cell, side}, *foot, std::min(top, *foot + lintelDepth),
                         {.from = 1, .out = pilasterDepth, .paint = {*style.facade.pilaster}});
            }
            if (!isLow) addPolygon(mesh, {outer[3], outer[2], outer[1], outer[0]}, wallColor);
        }
    }

    /// Lamps go first where there is most room around them, and keep their distance from each other.
    void drawLamps() {
        if (!style.ceilingLamp) return;
        const auto isRoom = [&](const Cell& cell) {
            return cell.isCoveredFloor() && cell.tile->rise <= 0 && !cell.tile->isDoorway;
        };
        // Counts the room cells in the three by three block around a cell, itself included, so the
        // most is 9.
        const auto roominess = [&](const Cell* cell) {
            int room = 0;
            for (int row = -1; row <= 1; ++row) {
                for (int column = -1; column <= 1; ++column) room += isRoom(plan.at(cell->spot + Spot{column, row}));
            }
            return room;
        };
        std::vector<const Cell*> candidates = cells;
        // The sort is stable, so equally roomy cells stay in reading order and the lamps fall in
        // the same places each time.
        std::ranges::stable_sort(candidates, std::greater{}, roominess);
        std::vector<Spot> lit;
        for (const Cell* cell : candidates) {
            const auto isNear = [&](Spot lamp) {
                // Distance is the larger of the two offsets. With lampEvery at 3, a lamp at (2, 2)
                // rules out (4, 4) but not (5, 2).
                return std::max(std::abs(lamp.x - cell->spot.x), std::abs(lamp.y - cell->spot.y)) < style.lampEvery;
            };
            if (!isRoom(*cell) || std::ranges::any_of(lit, isNear)) continue;
            lit.push_back(cell->spot);
            // Lamps from this index on came with the appended model, and those alone are lowered.
            const std::size_t known = mesh.lamps.size();
            mesh.append(*style.ceilingLamp->mesh, poseMatrix(plan.flatPoint(cell->spot) + axisUp * top));
            // Under a high ceiling the light comes down to where it would be under a low one.
            for (PointLight& lamp : std::span(mesh.lamps).subspan(known))
                lamp.position.y = std::min(lamp.position.y, cell->level + style.doorHeight);
        }
    }

    /// Covers the cells with rectangles, each the largest that begins at the first cell still bare.
    void drawRoofs() {
        std::vector<Spot> bare;
        for (const Cell* cell : cells) {
            // Without a roof shape, solid cells are still covered, while the others keep just
            // their ceiling.
            if (style.roof != RoofShape::none || cell->isBlock()) bare.push_back(cell->spot);
        }
        const auto inReadingOrder = [](Spot a, Spot b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); };
        while (!bare.empty()) {
            const Spot first = bare.front();
            Spot best{1, 1};
            // Each further row can only narrow the rectangle. For a row of three cells above a row
            // of two, the areas are 3 and then 4, so the two by two block wins and the third cell
            // gets a roof of its own.
            for (int rows = 1, columns = plan.size().x; columns > 0; ++rows) {
                int run = 0;
                while (run < columns && std::ranges::binary_search(bare, first + Spot{run, rows - 1}, inReadingOrder))
                    ++run;
                columns = run;
                if (columns * rows > best.x * best.y) best = {columns, rows};
            }
            // A spot that clamping leaves unchanged lies inside the rectangle. The first cell
            // always does, so the loop ends, and erasing keeps the order that the binary search
            // needs.
            std::erase_if(bare, [&](Spot spot) { return spot == glm::clamp(spot, first, first + best - 1); });
            const Vec3 centre = plan.flatPoint(Vec2(first) + Vec2(best - 1) / 2.f) + axisUp * top;
            const Vec2 size = Vec2(best) * plan.cellSize();
            // The longer side always lies along the box's own z axis, with a quarter turn where it
            // runs along x.
            const Box outline =
                size.x > size.y ? Box{centre, {size.y, 0, size.x}, 90} : Box{centre, {size.x, 0, size.y}};
            addRoof(mesh, style, outline, wallColor, roofColor);
        }
    }

    Mesh& mesh;
    const Plan& plan;
    std::vector<const Cell*> cells;  ///< In reading order.
    // Read from the first of the cells, so it has to stay declared after them.
    const BlockStyle& style;
    float top;
    Color wallColor;
    Color roofColor;
};

}  // namespace

void addBuildings(Mesh& mesh, const Plan& plan) {
    std::map<int, std::vector<const Cell*>> buildings;
    for (const Cell& cell : plan.cells()) {
        // Cells keep the order of the plan, which the search in drawRoofs depends on, and the test
        // for a roof is what lets Building dereference it.
        if (cell.roof) buildings[cell.building].push_back(&cell);
    }
    for (auto& [number, cells] : buildings) Building(mesh, plan, std::move(cells)).draw();
}

}  // namespace zel::site
