// The heights of a plan: rock, slopes, rolling ground, bridges and roofs.

#include <algorithm>

#include "platform/site/noise.h"
#include "platform/site/plan.h"

namespace zel::site {
namespace {

constexpr float tolerance = 0.01f;
constexpr float rollingWavelength = 11;
constexpr float cragHeight = 1.3f;

/// A straight line of like cells, and the two cells that it ends at.
struct Stretch {
    int axis;
    const Cell* behind;
    const Cell* ahead;
    // Cells of the stretch between this one and `behind`; `length` counts this one too.
    int cellsBehind;
    int length;

    bool hasLandings() const { return behind->isOpen() && ahead->isOpen(); }

    Corners incline() const {
        const auto height = [&](int cells) {
            return lerp(behind->level, ahead->level, static_cast<float>(cells) / static_cast<float>(length));
        };
        Corners corners;
        corners.fill(height(cellsBehind));
        // These two corners are on the side towards `ahead`. Between levels 0 and 3 over 3 cells,
        // the middle cell has 1 at its back corners and 2 at its front ones, and so meets both
        // neighbours.
        corners[axis] = corners[axis + 1] = height(cellsBehind + 1);
        return corners;
    }
};

template <class IsPart>
Stretch stretchThrough(const Plan& plan, const Cell& cell, int axis, IsPart isPart) {
    // Counts the steps to the first cell that is not part of the stretch. Without `contains` the
    // loop would not end at the margin, where `at` keeps returning the same edge cell.
    const auto reach = [&](Spot direction) {
        int cells = 1;
        while (plan.contains(cell.spot + direction * cells) && isPart(plan.at(cell.spot + direction * cells))) ++cells;
        return cells;
    };
    const int back = reach(-sides[axis]);
    const int on = reach(sides[axis]);
    // With 2 steps back and 3 on, there is 1 cell behind and 2 ahead, so the length is 4.
    return {axis, &plan.at(cell.spot - sides[axis] * back), &plan.at(cell.spot + sides[axis] * on), back - 1,
            back + on - 1};
}

/// Of the two stretches through a cell, the one that `merit` rates higher.
template <class IsPart, class Merit>
Stretch bestStretch(const Plan& plan, const Cell& cell, IsPart isPart, Merit merit) {
    const Stretch north = stretchThrough(plan, cell, 0, isPart);
    const Stretch east = stretchThrough(plan, cell, 1, isPart);
    // Open ground at both ends counts before merit, and merit before length. A full tie goes to
    // north.
    const auto rank = [&](const Stretch& way) { return std::tuple(way.hasLandings(), merit(way), way.length); };
    return rank(east) > rank(north) ? east : north;
}

}  // namespace

void Plan::raiseRock() {
    // Levels are changed only after the scan; otherwise rock would stack on neighbouring rock that
    // had just been raised.
    std::vector<std::pair<Cell*, float>> raised;
    for (Cell& cell : grid) {
        if (cell.tile->rise == 0) continue;
        float foot = cell.level;
        // Rock that rises stands on the highest neighbour within the plan, while a negative rise
        // goes down from the cell's own level.
        for (int side = 0; side < 4 && cell.tile->rise > 0; ++side) {
            if (beside(cell, side).isInside) foot = std::max(foot, beside(cell, side).level);
        }
        raised.emplace_back(&cell, foot + cell.tile->rise);
    }
    for (const auto& [cell, level] : raised) cell->level = level;
}

void Plan::laySlopes() {
    const auto isSlope = [](const Cell& cell) { return cell.tile->slope != Slope::none; };
    const auto climb = [](const Stretch& way) { return std::abs(way.ahead->level - way.behind->level); };
    for (Cell& cell : grid) {
        // Every cell starts flat at the bottom of its ground, below `level` where that has depth.
        // A slope without open ground at both ends stays so.
        cell.corners.fill(cell.level - cell.ground->depth);
        if (!isSlope(cell)) continue;
        const Stretch way = bestStretch(*this, cell, isSlope, climb);
        cell.axis = way.axis;
        if (way.hasLandings()) cell.corners = way.incline();
    }
}

void Plan::layBridges() {
    const auto isBridge = [](const Cell& cell) { return cell.tile->bridge != nullptr; };
    // Between two ways that both have landings, the one whose lower end is higher wins.
    const auto bank = [](const Stretch& way) { return std::min(way.ahead->level, way.behind->level); };
    for (Cell& cell : grid) {
        if (!isBridge(cell)) continue;
        const Stretch way = bestStretch(*this, cell, isBridge, bank);
        cell.axis = way.axis;
        // Kept apart from `corners`, so that the ground or water below keeps its own shape.
        cell.deck = way.incline();
    }
}

void Plan::joinCorners(float rolling) {
    // The bounds are inclusive because n cells have n + 1 vertices.
    for (int row = -border; row <= extent.y + border; ++row) {
        for (int column = -border; column <= extent.x + border; ++column) joinCorner({column, row}, rolling);
    }
}

/// Natural cells that meet at a corner share its height if they are at most a step apart; the rest make cliffs.
void Plan::joinCorner(Spot vertex, float rolling) {
    struct Meeting {
        Cell* cell;
        int corner;
    };
    std::vector<Meeting> natural;
    std::vector<float> rigidHeights;
    for (int corner = 0; corner < 4; ++corner) {
        // `edit` clamps, so without this check a vertex on the rim would change the wrong corner
        // of an edge cell.
        if (!contains(vertex - cornerOffsets[corner])) continue;
        Cell& cell = edit(vertex - cornerOffsets[corner]);
        if (cell.isRigid()) {
            rigidHeights.push_back(cell.corners[corner]);
        } else {
            natural.push_back({&cell, corner});
        }
    }
    // Grouping compares neighbours in this order, so a group can span more than a step in all:
    // with a step of 1, levels 0, 1 and 2 join, but 0, 1 and 3 split before the 3.
    std::ranges::stable_sort(natural, {}, [](const Meeting& meeting) { return meeting.cell->level; });

    const Vec2 metres = Vec2(vertex) * metresPerCell;
    const bool isRim = vertex != glm::clamp(vertex, Spot{1 - border}, extent + border - 1);
    const bool isBridged = std::ranges::any_of(natural, [](const Meeting& met) { return met.cell->tile->bridge; });
    for (auto first = natural.begin(); first != natural.end();) {
        auto last = first + 1;
        while (last != natural.end() && last->cell->level - (last - 1)->cell->level <= step + tolerance) ++last;
        const std::span group(first, last);
        first = last;

        float sum = 0;
        bool isWet = false;
        bool isCrag = true;
        std::optional<float> pinned;
        for (const auto& [cell, corner] : group) {
            sum += cell->level - cell->ground->depth;
            isWet |= cell->isLiquid();
            isCrag &= cell->tile->rise != 0;
            for (const float height : rigidHeights) {
                // A floor or slope that meets the cell at its own level fixes the height of the
                // whole group, so no gap opens beside it.
                if (std::abs(height - cell->level) < tolerance) pinned = height;
            }
            // Land at the end of a bridge keeps its level, to which the deck runs.
            if (isBridged && !cell->isLiquid() && !cell->tile->bridge) pinned = cell->level;
        }
        // Three dry cells and one with water 1 m deep, all at level 0, share -0.25, which makes a
        // sloping shore.
        float height = sum / static_cast<float>(group.size());
        // Noise stays out of water and off the outermost vertices. It depends on the vertex alone,
        // so the cells of a group still agree.
        if (!isWet && !isRim) height += rolling * noise(metres / rollingWavelength);
        // Only where every cell of the group is rock; it moves the corner by up to 1.95 m either
        // way.
        if (!isWet && isCrag) height += cragHeight * (noise(metres / 7.f, 1) + hashed(vertex.x, vertex.y) - 0.5f);
        for (const auto& [cell, corner] : group) {
            // Liquid in a pinned group keeps the bed that `laySlopes` gave it, instead of being
            // lifted to the level of the floor.
            if (!pinned || !cell->isLiquid()) cell->corners[corner] = pinned.value_or(height);
        }
    }
}

/// Cells of one style that touch make one building, whose roof clears its highest floor.
void Plan::levelRoofs() {
    int buildings = 0;
    for (Cell& seed : grid) {
        if (!seed.roof || seed.building != 0) continue;
        seed.building = ++buildings;
        std::vector<Cell*> members{&seed};
        float highest = std::numeric_limits<float>::lowest();
        // Walks by index because `members` grows on the way. A building number of 0 means not yet
        // reached, so no cell is added twice.
        for (std::size_t next = 0; next < members.size(); ++next) {
            const Cell& cell = *members[next];
            // Takes off what `raiseRock` added, so that rock under a roof counts by its foot.
            highest = std::max(highest, cell.level - std::max(cell.tile->rise, 0.f));
            for (const Spot& side : sides) {
                Cell& other = edit(cell.spot + side);
                if (other.roof != seed.roof || other.building != 0) continue;
                other.building = seed.building;
                members.push_back(&other);
            }
        }
        // Needs the whole building first, since the last cell found may have the highest floor.
        for (Cell* cell : members) cell->roofTop = highest + seed.roof->height;
    }
}

}  // namespace zel::site
