#pragma once

#include "platform/site/plan.h"
#include "platform/site/solids.h"

namespace zel::site {

struct Placement {
    const Piece* piece;
    Mat4 transform;
};

struct Mark {
    std::string name;
    Vec3 position;
    float yaw = 0;
    Data definition;
};

/// An object that a tile asks for.
struct Spawn {
    Data definition;
    Vec3 position;
    float yaw = 0;
};

/// A road or a trail, painted over the cells.
struct Path {
    std::vector<Vec3> points;
    const GroundStyle* ground = nullptr;
    float width = 3;
    bool hasRuts = false;
    std::optional<Color> line;

    /// Level distance from its middle.
    float distanceTo(Vec3 point) const;
};

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to);

/// Everything that play needs to know of a site, and from which its look is made later. Throws `ContentError`.
class Layout {
public:
    /// `extras` are placements on top of the site's own.
    Layout(const Data& site, const Data& extras);

    Kit kit;
    Plan plan;
    Solids solids;
    std::vector<Placement> placements;
    std::vector<Box> footprints;  ///< Of what stands on the ground, and darkens it.
    std::vector<Path> paths;
    std::vector<Mark> marks;
    std::vector<Spawn> spawns;
    std::vector<Data> objects;  ///< Definitions that say themselves where they stand.
    Extent bounds;              ///< Of where play happens.

    const Path* pathAt(Vec3 point, float clearance = 0) const;
    Surface surfaceAt(Vec3 point) const;

private:
    // marks.cpp
    void readMarks(const Data& definitions);
    void readPath(const Data& data);
    /// A cell, a mark or a world position.
    Vec3 locate(const Data& place) const;

    // furnishing.cpp
    void furnish(const Cell& cell);
    void readPlacement(const Data& data);
    void place(const Piece& piece, Vec3 position, Quat rotation, Vec3 scale);
    float yawFor(const Facing& facing, Vec3 position) const;

    // walls.cpp
    void layWall(const Cell& cell);
    void layWallAlong(const WallStyle& style, const std::vector<Vec3>& points);
    void laySpan(const WallStyle& style, Vec3 from, Vec3 to);
    void layPost(const WallStyle& style, Vec3 position, float yaw);

    // layout.cpp
    void layGround(const Cell& cell);
    void layStructure(const Cell& cell);
    void layBridge(const Cell& cell);
    void enclose();
};

/// Level, or tilted by the heights given.
Quad quadOf(const Plan& plan, const Cell& cell, const Corners& heights);
inline Quad quadOf(const Plan& plan, const Cell& cell, float height) {
    return quadOf(plan, cell, Corners{height, height, height, height});
}
/// The upright face from a cell's side down to its neighbour, foot first; none where the ground is no lower there.
std::optional<Quad> dropAt(const Plan& plan, const Cell& cell, int side);
/// Where the wall above a covered floor begins, if its roof ends on that side.
std::optional<float> lintelAt(const Plan& plan, const Cell& cell, int side);

}  // namespace zel::site
