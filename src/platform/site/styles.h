#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/mesh.h"

/// What a theme is made of. docs/content/sites.md describes each key.
namespace zel::site {

/// The layers of the terrain's weight map, in order. The first two are soft.
enum class Surface { grass, soil, stone, metal, wood };
constexpr auto enumNames(Surface) {
    return std::array<std::string_view, 5>{"grass", "soil", "stone", "metal", "wood"};
}

/// What a thing stops: nothing, bodies only, or bodies, shots and sight.
enum class Stops { nothing, bodies, all };
constexpr auto enumNames(Stops) {
    return std::array<std::string_view, 3>{"nothing", "bodies", "all"};
}

enum class RoofShape { none, flat, gable, hip, arch, pagoda, battlement, ruin };
constexpr auto enumNames(RoofShape) {
    return std::array<std::string_view, 8>{"none", "flat", "gable", "hip", "arch", "pagoda", "battlement", "ruin"};
}

/// A box that stands on `base`.
struct Box {
    Vec3 base{0};
    Vec3 size{1};
    float yaw = 0;
};

/// A box, or the upright round column that fits in it, which keeps only the camera out.
struct CameraVolume {
    Box box;
    bool isRound = false;  ///< For a canopy, which a square would overreach at its corners.
};

/// A model together with how it stands in the world.
struct Piece {
    const Mesh* mesh = nullptr;
    Stops stops = Stops::all;
    std::vector<Box> boxes;
    std::vector<CameraVolume> volumes;  ///< Where the model reaches beyond its boxes.
    bool isFloor = false;               ///< The tops of its boxes can be walked on.
};

/// Pieces to choose from at random. An empty entry leaves a gap.
using Pieces = std::vector<const Piece*>;

struct GroundStyle {
    Color color;
    Color patches;  ///< Blended in by noise.
    Color side;     ///< Of cliffs and retaining walls below it.
    Surface surface = Surface::soil;
    bool isBuilt = false;  ///< Level, with straight edges.
    bool isWalkable = true;
    Vec2 slab{0};       ///< Metres between the joints of paving; 0 for none.
    float checker = 0;  ///< How far every second slab turns to the colour of the patches.
    float glow = 0;
    float depth = 0;  ///< Above 0 for a liquid.
    Paint liquid;
    Pieces scatter;
    float density = 0;  ///< Scattered pieces a square metre.
};

/// The length at which the spans of walls are modelled.
constexpr float spanLength = 2;

/// A thin thing that joins up from cell to cell: a wall, a fence, a railway.
struct WallStyle {
    Pieces spans;  ///< Along X, and centred.
    const Piece* post = nullptr;
    int postEvery = 1;
    float height = 2;
    float thickness = 0.3f;
    Stops stops = Stops::all;
};

/// A stripe along a wall. Negative heights count down from its top.
struct Band {
    float from = 0;
    float to = 0;
    float out = 0.04f;
    Paint paint;
};

/// What is hung on the faces of a block.
struct Facade {
    std::vector<Band> bands;
    Pieces panels;  ///< Windows and the like, one a storey.
    int panelEvery = 1;
    const Piece* door = nullptr;
    std::optional<Color> pilaster;
    int pilasterEvery = 2;
};

/// Fills whole cells: a house, or the walls and ceiling of an interior.
struct BlockStyle {
    std::vector<Color> colors;  ///< One is picked for each building.
    float height = 3;
    int storeys = 1;
    float doorHeight = 2.8f;
    Facade facade;
    RoofShape roof = RoofShape::none;
    std::vector<Color> roofColors;
    float pitch = 0.45f;  ///< Rise over run.
    Pieces roofPieces;
    Color ceiling;
    const Piece* ceilingLamp = nullptr;
    int lampEvery = 3;
};

struct BridgeStyle {
    Color deck;
    Color frame;
    Surface surface = Surface::wood;
    const WallStyle* railing = nullptr;
};

/// How the pieces of a tile or a placement are turned.
struct Facing {
    enum class Kind { fixed, random, square, wall };

    Kind kind = Kind::fixed;
    float yaw = 0;

    static Facing fromContent(const Data& data);
};

enum class Slope { none, ramp, stairs };
constexpr auto enumNames(Slope) {
    return std::array<std::string_view, 3>{"none", "ramp", "stairs"};
}

/// What one character of a plan stands for.
struct Tile {
    const GroundStyle* ground = nullptr;  ///< Without one, a cell takes its neighbours' ground and roof.
    const WallStyle* wall = nullptr;
    const BlockStyle* block = nullptr;
    const BlockStyle* roof = nullptr;
    const BridgeStyle* bridge = nullptr;
    Slope slope = Slope::none;
    bool isDoorway = false;
    bool isFilled = false;  ///< Nothing gets into the cell, whatever stands there.
    float rise = 0;         ///< Rock above, or a chasm below, the ground around it.

    Pieces pieces;
    Facing facing;
    float count = 1;
    float jitter = 0;
    Vec2 scale{1};  ///< Least and most.
    Data object;    ///< The definition of an object to build here.
};

/// The land around the plan.
struct Outside {
    const GroundStyle* ground = nullptr;
    Pieces pieces;
    float density = 0;  ///< Pieces a cell.
    Vec2 scale{1};
    Color hills;
    Color mountains;
    Color peaks;
    float mountainHeight = 0;
};

}  // namespace zel::site
