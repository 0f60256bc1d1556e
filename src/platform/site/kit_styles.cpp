/*
 * Turns resolved definitions into the styles that a kit hands out. Each reader fills in what the
 * data leaves out, often from a value read just before it, so the order of the lines matters.
 * Pieces, grounds, walls and blocks named inside a definition are fetched through the kit again,
 * which reads and shelves them on the way.
 */
#include <algorithm>

#include "platform/site/kit.h"
#include "platform/site/noise.h"

namespace zel::site {
namespace {

/// Lower things are stepped over.
constexpr float ankleHeight = 0.3f;

// The fallback is the style's own default, and it is held to the same lower limit as a value from
// the content.
int interval(const Data& data, std::string_view key, int fallback) {
    const int every = data.get(key, fallback);
    if (every < 1) data[key].fail("expected 1 or more");
    return every;
}

// The low end is in `x` and the high end in `y`. Nothing given means 1 to 1, a single 2 means 2 to
// 2, and a pair is taken as it stands.
Vec2 readRange(const Data& data) {
    if (!data) return Vec2{1};
    return data.isScalar() ? Vec2{data.as<float>()} : data.as<Vec2>();
}

Box readBox(const Data& data) {
    // A bare vector is only a size, and the base keeps its default.
    if (!data.isMap()) return {.size = data.as<Vec3>()};
    data.allowKeys({"at", "size"});
    return {.base = data.get("at", Vec3{0}), .size = data.require("size").as<Vec3>()};
}

CameraVolume readVolume(const Data& data) {
    if (!data.isMap()) return {readBox(data)};
    // `round` has to go first, because `readBox` allows no keys but `at` and `size`.
    return {readBox(without(data, {"round"})), data.get("round", false)};
}

}  // namespace

Facing Facing::fromContent(const Data& data) {
    static const std::map<std::string, Facing, std::less<>> named{
        {"north", {Kind::fixed, 0}},  {"east", {Kind::fixed, 90}}, {"south", {Kind::fixed, 180}},
        {"west", {Kind::fixed, 270}}, {"random", {Kind::random}},  {"square", {Kind::square}},
        {"wall", {Kind::wall}},
    };
    const auto found = named.find(data.text());
    // Text that is not one of the words must be a number, taken as a fixed angle on the scale
    // where `east` is 90.
    return found != named.end() ? found->second : Facing{Kind::fixed, data.as<float>()};
}

GroundStyle Kit::readGround(const Data& data) {
    data.allowKeys({"color", "patches", "side", "surface", "built", "walk", "slab", "checker", "glow", "depth",
                    "liquid", "scatter", "density"});
    GroundStyle ground;
    ground.color = color(data.require("color"));
    ground.patches = data["patches"] ? color(data["patches"]) : shaded(ground.color, 0.88f);
    ground.isBuilt = data.get("built", false);
    // Built ground falls back to its own colour at 0.85 brightness. Other ground without a `side`
    // needs a paint named `rock` in the palette, or reading it fails.
    ground.side = data["side"]     ? color(data["side"])
                  : ground.isBuilt ? shaded(ground.color, 0.85f)
                                   : color(data.withText("rock"));
    ground.surface = data.get("surface", ground.isBuilt ? Surface::stone : Surface::soil);
    ground.depth = data.get("depth", 0.f);
    // Ground with any depth cannot be walked on unless `walk` says so.
    ground.isWalkable = data.get("walk", ground.depth == 0);
    ground.slab = data.get("slab", Vec2{0});
    ground.checker = data.get("checker", 0.f);
    ground.glow = data.get("glow", 0.f);
    // `liquid` is required as soon as there is depth; at depth 0 the key is allowed but not read.
    if (ground.depth > 0) ground.liquid = paint(data.require("liquid"));
    ground.scatter = pieces(data["scatter"]);
    // With nothing to scatter the density is forced to 0, whatever the content says.
    ground.density = ground.scatter.empty() ? 0 : data.get("density", 0.1f);
    return ground;
}

WallStyle Kit::readWall(const Data& data) {
    data.allowKeys({"span", "post", "postEvery", "height", "thickness", "stops"});
    WallStyle wall;
    wall.spans = pieces(data.require("span"));
    // `require` is met by an empty list too, so that case is caught here.
    if (wall.spans.empty()) data.fail("a wall needs a span");
    wall.post = piece(data["post"]);
    wall.postEvery = interval(data, "postEvery", wall.postEvery);
    wall.height = data.get("height", wall.height);
    wall.thickness = data.get("thickness", wall.thickness);
    wall.stops = data.get("stops", wall.stops);
    return wall;
}

// Reads from the same map as `readBlock`, which has already checked the keys; a new facade key
// must be added to the list there.
Facade Kit::readFacade(const Data& data) {
    Facade facade;
    for (const Data& band : data["bands"].items()) {
        band.allowKeys({"from", "to", "out", "color"});
        // The default for `out` is taken from a fresh `Band`, so it is set in one place only.
        facade.bands.push_back(
            {band.get("from", 0.f), band.get("to", 0.f), band.get("out", Band{}.out), paint(band.require("color"))});
    }
    facade.panels = pieces(data["panels"]);
    facade.panelEvery = interval(data, "panelEvery", facade.panelEvery);
    facade.door = piece(data["door"]);
    if (data["pilaster"]) facade.pilaster = color(data["pilaster"]);
    facade.pilasterEvery = interval(data, "pilasterEvery", facade.pilasterEvery);
    return facade;
}

BlockStyle Kit::readBlock(const Data& data) {
    data.allowKeys({"color", "height", "storeys", "doorHeight", "bands", "panels", "panelEvery", "door", "pilaster",
                    "pilasterEvery", "roof", "roofColor", "pitch", "roofPieces", "ceiling", "lamp", "lampEvery"});
    BlockStyle block;
    block.colors = colors(data.require("color"));
    block.height = data.get("height", block.height);
    block.storeys = interval(data, "storeys", block.storeys);
    block.doorHeight = data.get("doorHeight", block.doorHeight);
    block.facade = readFacade(data);
    block.roof = data.get("roof", block.roof);
    // Roof and ceiling both fall back to the first wall colour, the roof at 0.6 of its brightness,
    // so `colors` must be read before them.
    block.roofColors = data["roofColor"] ? colors(data["roofColor"]) : std::vector{shaded(block.colors[0], 0.6f)};
    block.pitch = data.get("pitch", block.pitch);
    block.roofPieces = pieces(data["roofPieces"]);
    block.ceiling = data["ceiling"] ? color(data["ceiling"]) : block.colors[0];
    block.ceilingLamp = piece(data["lamp"]);
    block.lampEvery = interval(data, "lampEvery", block.lampEvery);
    return block;
}

BridgeStyle Kit::readBridge(const Data& data) {
    data.allowKeys({"deck", "frame", "surface", "railing"});
    // Without a `railing` the pointer is null, and `layBridge` then leaves the sides open.
    return {color(data.require("deck")), color(data.require("frame")), data.get("surface", Surface::wood),
            wall(data["railing"])};
}

Piece Kit::readPiece(const Data& name, const Data& data) {
    data.allowKeys({"model", "palette", "stops", "box", "boxes", "floor", "volume", "volumes"});
    const Data model = data["model"] ? data["model"] : name;
    // A copy, so that a piece's own paints do not leak into the kit's palette and the pieces read
    // after it.
    Palette paints = palette;
    if (data["palette"]) paints.merge(data["palette"].as<Palette>());
    Piece piece{.mesh = &modelMesh(model.text(), paints, model), .isFloor = data.get("floor", false)};
    const Extent bounds = piece.mesh->extent();
    // The model's top decides: one that reaches 0.25 stops nothing, one that reaches 0.3 stops
    // everything, unless `stops` is given.
    piece.stops = data.get("stops", bounds.high.y < ankleHeight ? Stops::nothing : Stops::all);
    if (data["box"]) piece.boxes.push_back(readBox(data["box"]));
    for (const Data& box : data["boxes"].items()) piece.boxes.push_back(readBox(box));
    // The fallback is one box around the whole model, based at the middle of its underside. Bounds
    // from (-1, 0, -2) to (3, 2, 2) give a base of (1, 0, 0) and a size of (4, 2, 4). It must come
    // after both `box` and `boxes` have been read.
    if (piece.boxes.empty()) piece.boxes.push_back({flattened(bounds.centre()) + axisUp * bounds.low.y, bounds.size()});
    if (data["volume"]) piece.volumes.push_back(readVolume(data["volume"]));
    for (const Data& volume : data["volumes"].items()) piece.volumes.push_back(readVolume(volume));
    return piece;
}

Tile Kit::readTile(const Data& data) {
    Tile tile;
    tile.ground = ground(data["ground"]);
    tile.roof = block(data["roof"]);
    tile.facing = data.get("yaw", tile.facing);
    if (data["prefab"]) {
        // The remaining keys belong to the object and are passed on unchecked. Returning here
        // means that a tile with a prefab has no wall, block, bridge or pieces of its own; its
        // ground, roof and yaw are already read.
        tile.object = without(data, {"ground", "roof", "yaw"});
        return tile;
    }
    data.allowKeys({"ground", "wall", "block", "roof", "bridge", "slope", "doorway", "filled", "rise", "model", "yaw",
                    "count", "jitter", "scale"});
    tile.wall = wall(data["wall"]);
    tile.block = block(data["block"]);
    tile.bridge = bridge(data["bridge"]);
    tile.slope = data.get("slope", tile.slope);
    tile.isDoorway = data.get("doorway", false);
    tile.isFilled = data.get("filled", false);
    tile.rise = data.get("rise", 0.f);
    tile.pieces = pieces(data["model"]);
    tile.count = data.get("count", tile.count);
    tile.jitter = data.get("jitter", tile.jitter);
    tile.scale = readRange(data["scale"]);
    return tile;
}

// Builds a new value on each call, unlike the shelved styles, though the ground and pieces it
// points to are shelved.
std::optional<Outside> Kit::outside() {
    const Data data = merged["outside"];
    if (!data) return {};
    data.allowKeys({"ground", "model", "density", "scale", "hills", "mountains", "peaks", "mountainHeight"});
    Outside land;
    land.ground = ground(data.require("ground"));
    land.pieces = pieces(data["model"]);
    land.density = land.pieces.empty() ? 0 : data.get("density", 0.3f);
    land.scale = readRange(data["scale"]);
    land.hills = color(data.require("hills"));
    land.mountains = color(data.require("mountains"));
    land.peaks = color(data.require("peaks"));
    land.mountainHeight = data.get("mountainHeight", 0.f);
    return land;
}

}  // namespace zel::site
