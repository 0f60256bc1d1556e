/*
 * Turns a site's rows of characters into a grid of cells with tiles, grounds, levels and roofs,
 * and converts between places on the plan and points in the world. The constructor does all the
 * building, in passes that each rely on what earlier ones left in the cells; afterwards the public
 * methods only read. The grid also holds a margin of outside land, so spots are shifted by
 * `border` before they become an index. Spots beyond the margin are clamped to its edge, which
 * lets the passes look at neighbours without checking bounds.
 */
#include "platform/site/plan.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace zel::site {
namespace {

constexpr float outsideWidth = 16;

/// A cell with nothing of its own: a mark, or the land outside.
const Tile bareTile;

std::vector<std::string> rowsOf(const Data& text) {
    std::vector<std::string> rows;
    std::istringstream lines(text.text());
    for (std::string row; std::getline(lines, row);) rows.push_back(row);
    if (rows.empty() || rows[0].empty()) text.fail("expected rows of characters");
    std::string misfits;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Misfits are gathered first, so that one message names them all. Callers index each row
        // by the length of the first.
        if (rows[row].size() != rows[0].size()) misfits += fmt::format(", row {} has {}", row, rows[row].size());
    }
    if (!misfits.empty()) text.fail(fmt::format("rows differ in length: row 0 has {}{}", rows[0].size(), misfits));
    return rows;
}

bool isMarkSymbol(const Data& marks, char symbol) {
    // A mark may be a map with `at` or just the place itself, as in `readMarks`.
    return std::ranges::any_of(marks.entries(), [&](const Data::Entry& mark) {
        const Data place = mark.second.isMap() ? mark.second["at"] : mark.second;
        return place.isScalar() && place.text() == std::string(1, symbol);
    });
}

float interpolate(const Corners& heights, Vec2 part) {
    // The two triangles of a cell meet along its north-west to south-east diagonal.
    const float middle = part.x > part.y ? heights[1] : heights[3];
    // Corners run clockwise from the north-west. With heights 0, 4, 8, 2 and a part of (0.75,
    // 0.25), the middle is 4 and the result 0 + 4 × 0.75 + 4 × 0.25 = 4. On the diagonal the
    // middle cancels out, so the triangles meet without a gap.
    return heights[0] + (middle - heights[0]) * std::max(part.x, part.y) +
           (heights[2] - middle) * std::min(part.x, part.y);
}

}  // namespace

Plan::Plan(const Data& site, Kit& kit)
    : metresPerCell(site.get("cell", 2.f)),
      step(site.get("step", 1.f)),
      origin(site.get("origin", Vec3{0})),
      land(kit.outside()) {
    if (metresPerCell < 0.5f) site["cell"].fail("a cell is at least 0.5 m wide");
    // Rounded up to whole cells: 8 for cells of 2 m, 6 for cells of 3 m.
    border = land ? static_cast<int>(std::ceil(outsideWidth / metresPerCell)) : 0;
    // The order matters: rock must be raised before `extendOutside` copies the levels of the edge,
    // and `laySlopes` fills the corners that `joinCorners` then fits natural ground to.
    readRows(site, kit);
    readLevels(site);
    inheritGround(kit);
    raiseRock();
    extendOutside();
    laySlopes();
    joinCorners(kit.setting("rolling") ? kit.setting("rolling").as<float>() : 0);
    layBridges();
    levelRoofs();
}

void Plan::readRows(const Data& site, Kit& kit) {
    const std::vector<std::string> rows = rowsOf(site.require("plan"));
    extent = Spot(rows[0].size(), rows.size());
    // Row by row with the margin included, which is the order that `indexOf` counts in.
    for (int row = -border; row < extent.y + border; ++row) {
        for (int column = -border; column < extent.x + border; ++column) {
            Cell& cell = grid.emplace_back(Cell{.spot = {column, row}, .tile = &bareTile, .level = origin.y});
            cell.isInside = column >= 0 && row >= 0 && column < extent.x && row < extent.y;
            if (!cell.isInside) continue;
            cell.symbol = rows[row][column];
            const bool isOwn = static_cast<bool>(site["legend"][std::string(1, cell.symbol)]);
            // A mark's symbol leaves the cell bare, to inherit its ground, unless the site's own
            // legend gives that symbol a tile.
            if (!isOwn && isMarkSymbol(site["marks"], cell.symbol)) continue;
            cell.tile = kit.tile(cell.symbol);
            if (!cell.tile) {
                site["plan"].fail(
                    fmt::format("'{}' at [{}, {}] is neither in the legend nor a mark", cell.symbol, column, row));
            }
            cell.ground = cell.tile->ground;
            cell.roof = cell.isBlock() ? cell.tile->block : cell.tile->roof;
        }
    }
}

void Plan::readLevels(const Data& site) {
    if (const Data heights = site["heights"]) {
        const std::vector<std::string> rows = rowsOf(heights);
        if (Spot(rows[0].size(), rows.size()) != extent) {
            heights.fail(fmt::format("the heights must be {} by {}, like the plan", extent.x, extent.y));
        }
        for (Cell& cell : grid) {
            // Outside cells count as '0', and a character that is no digit leaves the level alone.
            const char digit = cell.isInside ? rows[cell.spot.y][cell.spot.x] : '0';
            if (digit >= '0' && digit <= '9') cell.level += static_cast<float>(digit - '0') * step;
        }
    }
    // Terraces replace what the digits gave, and where two overlap the later one wins.
    for (const Data& terrace : site["terraces"].items()) {
        terrace.allowKeys({"from", "to", "height"});
        const auto from = terrace.require("from").as<Vec2>();
        const auto to = terrace.require("to").as<Vec2>();
        const auto height = terrace.require("height").as<float>();
        for (Cell& cell : grid) {
            const Vec2 place = cell.spot;
            // Both ends are included and may come in either order: [2, 5] to [0, 3] covers columns
            // 0 to 2 and rows 3 to 5.
            if (glm::clamp(place, glm::min(from, to), glm::max(from, to)) == place) cell.level = origin.y + height;
        }
    }
}

/// Spreads inwards from the cells that name a ground, each taking what most of its neighbours have.
void Plan::inheritGround(Kit& kit) {
    for (bool isSpreading = true; isSpreading;) {
        // Heirs are collected first and changed after the scan, so that ground spreads one cell a
        // round whatever the scanning order. A round without heirs ends it.
        std::vector<std::pair<Cell*, const Cell*>> heirs;
        for (Cell& cell : grid) {
            if (cell.ground || !cell.isInside) continue;
            const Cell* best = nullptr;
            int bestVotes = 0;
            for (int side = 0; side < 4; ++side) {
                const Cell& other = beside(cell, side);
                // Ground that cannot be walked on passes only to bridges, and rock passes on
                // nothing.
                if (!other.ground || other.tile->rise != 0 || (!other.ground->isWalkable && !cell.tile->bridge))
                    continue;
                if (other.isBlock() && !cell.isBlock()) continue;
                // The weights rank the kinds of neighbour: up to 4 votes for agreement give at
                // most 5 across a change of level, 9 to 12 on the same level, and at least 17 for
                // liquid. A tie goes to the first side, from north clockwise.
                int votes = other.isLiquid() ? 16 : (other.level == cell.level ? 8 : 1);
                for (int voter = 0; voter < 4; ++voter) votes += beside(cell, voter).ground == other.ground;
                if (votes > bestVotes) best = &other, bestVotes = votes;
            }
            if (best) heirs.emplace_back(&cell, best);
        }
        for (const auto& [heir, source] : heirs) {
            heir->ground = source->ground;
            // This brings a mark inside a building under its roof.
            if (!heir->roof && source->isCoveredFloor()) heir->roof = source->roof;
        }
        isSpreading = !heirs.empty();
    }
    const BlockStyle* ceiling = kit.block(kit.setting("ceiling"));
    const GroundStyle* usual = kit.tile('.') ? kit.tile('.')->ground : nullptr;
    if (!usual) kit.setting("legend").fail("the legend must give '.' a ground");
    for (Cell& cell : grid) {
        if (!cell.ground) cell.ground = usual;
        if (!cell.roof && cell.isInside) cell.roof = ceiling;
        // Comes after the ceiling so that a doorway takes the roof of the wall beside it instead.
        for (int side = 0; side < 4 && cell.tile->isDoorway; ++side) {
            if (beside(cell, side).isBlock()) cell.roof = beside(cell, side).roof;
        }
    }
}

/// Roads, rails, rivers and rock that touch the plan's edge run on beyond it.
void Plan::extendOutside() {
    for (Cell& cell : grid) {
        if (cell.isInside) continue;
        // The nearest cell of the plan; past a corner, that is the corner cell. `land` is set
        // whenever there are outside cells, as without it the border is 0.
        const Cell& edge = at(glm::clamp(cell.spot, Spot{0}, extent - 1));
        const Tile& tile = *edge.tile;
        const bool isTrack = tile.wall && tile.wall->stops == Stops::nothing;
        // Plain ground runs on only if the tile names it itself; inherited ground gives way to
        // that of the land outside.
        const bool runsOn = tile.rise != 0 || isTrack || (tile.ground && !tile.isFilled && !edge.roof && !tile.wall);
        cell.level = edge.level;
        cell.ground = runsOn ? edge.ground : land->ground;
        if (tile.rise != 0 || isTrack) cell.tile = &tile;
    }
}

bool Plan::contains(Spot spot) const {
    return spot == glm::clamp(spot, Spot{-border}, extent + border - 1);
}

std::size_t Plan::indexOf(Spot spot) const {
    // With 10 columns and a border of 8 a row has 26 cells, so spot (0, 0) becomes (8, 8) and
    // index 8 × 26 + 8 = 216.
    const Spot shifted = glm::clamp(spot, Spot{-border}, extent + border - 1) + border;
    return static_cast<std::size_t>(shifted.y * (extent.x + 2 * border) + shifted.x);
}

const Cell& Plan::under(Vec3 point) const {
    // Whole numbers are centres, so this rounds to the nearest: 2.4 is in cell 2, 2.5 in cell 3.
    return at(Spot(glm::floor(placeOf(point) + 0.5f)));
}

std::vector<Spot> Plan::spotsOf(char symbol) const {
    std::vector<Spot> spots;
    for (const Cell& cell : grid) {
        if (cell.isInside && cell.symbol == symbol) spots.push_back(cell.spot);
    }
    return spots;
}

Vec3 Plan::flatPoint(Vec2 place) const {
    // The origin is the middle of the plan: of 5 columns 2 m wide, column 0 lies 4 m to the west.
    // Rows count southwards while z grows northwards, hence the minus below. `placeOf` must stay
    // the inverse.
    const Vec2 fromCentre = (place - Vec2(extent - 1) / 2.f) * metresPerCell;
    return {origin.x + fromCentre.x, 0, origin.z - fromCentre.y};
}

Vec2 Plan::placeOf(Vec3 point) const {
    return Vec2{point.x - origin.x, origin.z - point.z} / metresPerCell + Vec2(extent - 1) / 2.f;
}

Vec3 Plan::locate(Vec2 place) const {
    const Vec3 point = flatPoint(place);
    const Cell& cell = under(point);
    // How far into the cell, from its north-west corner. The clamp matters beyond the margin,
    // where the nearest cell stands in.
    const Vec2 part = glm::clamp(place - Vec2(cell.spot) + 0.5f, 0.f, 1.f);
    return point + axisUp * interpolate(cell.deck.value_or(cell.corners), part);
}

float Plan::groundHeight(Vec3 point) const {
    const Cell& cell = under(point);
    return interpolate(cell.corners, glm::clamp(placeOf(point) - Vec2(cell.spot) + 0.5f, 0.f, 1.f));
}

Vec3 Plan::corner(const Cell& cell, int index, float height) const {
    // The remainder lets a caller ask for the corner after side 3, which is corner 0 again.
    return flatPoint(Vec2(cell.spot + cornerOffsets[index % 4]) - 0.5f) + axisUp * height;
}

}  // namespace zel::site
