#pragma once

#include "platform/site/kit.h"

namespace zel::site {

/// Column and row, from the plan's top left. The land outside has cells too, so either may be negative.
using Spot = glm::ivec2;

/// North, east, south, west: side `i` has heading 90 × `i`, and runs from corner `i` to the next.
constexpr std::array<Spot, 4> sides{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
/// Clockwise from the north-west.
constexpr std::array<Spot, 4> cornerOffsets{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

using Corners = std::array<float, 4>;

inline Vec3 outward(int side) {
    return {sides[side].x, 0, -sides[side].y};
}

struct Cell {
    Spot spot{0};
    char symbol = ' ';
    const Tile* tile = nullptr;
    const GroundStyle* ground = nullptr;
    const BlockStyle* roof = nullptr;  ///< The building that it belongs to, as wall or as floor.
    bool isInside = false;             ///< Within the plan.
    float level = 0;
    Corners corners{};
    std::optional<Corners> deck;  ///< Of a bridge.
    int axis = 0;                 ///< The side, north or east, that a slope or a bridge runs towards.
    float roofTop = 0;
    int building = 0;  ///< The same for cells under one roof.

    bool isBlock() const { return tile->block != nullptr; }
    bool isCoveredFloor() const { return roof && !isBlock(); }
    bool isLiquid() const { return ground->depth > 0; }
    /// Whether a body could stand on its ground.
    bool isOpen() const { return !isBlock() && !tile->isFilled && tile->rise == 0 && ground->isWalkable; }
    /// Whether its ground keeps its shape instead of flowing into its neighbours'.
    bool isRigid() const { return ground->isBuilt || isBlock() || tile->slope != Slope::none; }
};

/// The grid of a site, with every cell's ground and heights worked out.
class Plan {
public:
    Plan(const Data& site, Kit& kit);

    float cellSize() const { return metresPerCell; }
    /// Of the plan proper.
    Spot size() const { return extent; }
    /// How many cells of outside land lie on each side.
    int margin() const { return border; }
    const std::optional<Outside>& outside() const { return land; }
    const std::vector<Cell>& cells() const { return grid; }
    bool contains(Spot spot) const;
    /// The nearest cell, for a spot beyond the margin.
    const Cell& at(Spot spot) const { return grid[indexOf(spot)]; }
    const Cell& beside(const Cell& cell, int side) const { return at(cell.spot + sides[side]); }
    const Cell& under(Vec3 point) const;
    /// In reading order.
    std::vector<Spot> spotsOf(char symbol) const;

    /// The point of a place on the plan, at height 0. Whole numbers are the centres of cells.
    Vec3 flatPoint(Vec2 place) const;
    Vec2 placeOf(Vec3 point) const;
    /// On the ground there, or on the bridge over it.
    Vec3 locate(Vec2 place) const;
    float groundHeight(Vec3 point) const;
    Vec3 corner(const Cell& cell, int index) const { return corner(cell, index, cell.corners[index % 4]); }
    Vec3 corner(const Cell& cell, int index, float height) const;

private:
    std::size_t indexOf(Spot spot) const;
    Cell& edit(Spot spot) { return grid[indexOf(spot)]; }

    void readRows(const Data& site, Kit& kit);
    void readLevels(const Data& site);
    void inheritGround(Kit& kit);
    void extendOutside();

    // relief.cpp
    void raiseRock();
    void laySlopes();
    void joinCorners(float rolling);
    void joinCorner(Spot vertex, float rolling);
    void layBridges();
    void levelRoofs();

    float metresPerCell;
    float step;  ///< Metres for each digit of the heights.
    Vec3 origin;
    std::optional<Outside> land;
    int border;
    Spot extent{0};
    std::vector<Cell> grid;
};

}  // namespace zel::site
