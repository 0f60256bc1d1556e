/*
 * Turns one line of a model definition into triangles on the mesh of a bone. addPiece reads the
 * shape, then options in any order into a Piece, builds the first copy, and multiplies it by
 * repeats, turns and mirrors. The order of the options hardly matters, because they are only noted
 * while reading and applied in a fixed order later. Randomness is seeded from the line's text, so
 * the same line gives the same mesh in each run.
 */
#include "platform/render/model/piece.h"

#include "platform/random.h"
#include "platform/render/model/shapes.h"

namespace zel {
namespace {

constexpr int mostSides = 64;
constexpr int mostCopies = 1000;
constexpr float footShadePerMetre = 0.14f;
constexpr float deepestFootShade = 0.2f;

struct Piece {
    Shape shape;
    bool isCentred = false;
    Mat4 axes{1};
    Vec3 scale{1};
    Quat rotation = noRotation;
    Vec3 position{0};
    // Both lists start with one identity, so a piece without these options still gets exactly one
    // copy.
    std::vector<Mat4> repeats{Mat4{1}};
    std::vector<Mat4> turns{Mat4{1}};
    bool mirrorsX = false;
    bool mirrorsZ = false;
    int bone = 0;
    bool glows = false;
    bool isLeaves = false;
    float alpha = 1;
    float variation = 0.05f;
};

Mat4 readAxes(Words& words) {
    const std::string_view name = words.next();
    const float sign = name.starts_with('-') ? -1 : 1;
    const std::string_view axis = name.substr(sign < 0 ? 1 : 0);
    // The columns say where the shape's x, y and z go; y, the axis of a loft, goes to the named
    // one. Some of these swaps mirror, which Mesh::append makes up for.
    if (axis == "x") return glm::mat3{axisForward, axisRight * sign, axisUp};
    if (axis == "y") return glm::mat3{axisRight, axisUp * sign, axisForward};
    if (axis == "z") return glm::mat3{axisRight, axisForward * sign, axisUp};
    words.failUnknown("axis", name, {"x", "-x", "y", "-y", "z", "-z"});
}

/// Replaces each transform by `count` of them, each a `step` on from the last.
void multiply(std::vector<Mat4>& transforms, int count, const Mat4& step, const Words& words) {
    // Options multiply: "repeat" with 3 and then with 2 gives a grid of 6, since the second step
    // is applied to all three earlier transforms. The limit holds for repeats and turns
    // separately.
    const std::size_t before = transforms.size();
    if (before * count > mostCopies) words.line().fail("too many copies");
    while (transforms.size() < before * count) transforms.push_back(step * transforms[transforms.size() - before]);
}

void readRepeat(Piece& piece, Words& words) {
    const int count = words.count(1, mostCopies);
    multiply(piece.repeats, count, poseMatrix(words.vector()), words);
}

void readAround(Piece& piece, Words& words) {
    const int count = words.count(1, mostCopies);
    const Vec3 axis = words.take("x") ? axisRight : words.take("z") ? axisForward : axisUp;
    // The axis may be left out, so a written "y" is consumed here, or it would be read as the next
    // option.
    if (axis == axisUp) words.take("y");
    // Copies share the full circle evenly, so a count of 6 turns each by 60 degrees.
    multiply(piece.turns, count, glm::mat4_cast(angleAxis(360.0f / count, axis)), words);
}

void readBevel(Piece& piece, Words& words) {
    // outlineOf ignores the bevel when there are sides, so of "n" and "bevel" the later one wins.
    piece.shape.loft.sides = 0;
    piece.shape.loft.bevel = words.number();
}

using Option = std::pair<std::string_view, void (*)(Piece&, Words&)>;
constexpr Option options[] = {
    {"n", [](Piece& piece, Words& words) { piece.shape.loft.sides = words.count(3, mostSides); }},
    {"bevel", readBevel},
    {"open", [](Piece& piece, Words&) { piece.shape.loft.isOpen = true; }},
    {"rough", [](Piece& piece, Words& words) { piece.shape.loft.roughness = words.number(); }},
    {"mid", [](Piece& piece, Words&) { piece.isCentred = true; }},
    {"along", [](Piece& piece, Words& words) { piece.axes = readAxes(words); }},
    {"scale", [](Piece& piece, Words& words) { piece.scale = words.vector(); }},
    {"rot", [](Piece& piece, Words& words) { piece.rotation = fromEuler(words.vector()); }},
    {"at", [](Piece& piece, Words& words) { piece.position = words.vector(); }},
    {"repeat", readRepeat},
    {"around", readAround},
    {"mirror", [](Piece& piece, Words&) { piece.mirrorsX = true; }},
    {"mirrorz", [](Piece& piece, Words&) { piece.mirrorsZ = true; }},
    {"glow", [](Piece& piece, Words&) { piece.glows = true; }},
    {"leaves", [](Piece& piece, Words&) { piece.isLeaves = true; }},
    {"alpha", [](Piece& piece, Words& words) { piece.alpha = words.number(); }},
    {"vary", [](Piece& piece, Words& words) { piece.variation = words.number(); }},
};

void readOption(Piece& piece, Words& words, const Skeleton& skeleton) {
    // This option stands apart from the table because it needs the skeleton.
    if (words.take("on")) {
        piece.bone = skeleton.require(words.next(), words);
        return;
    }
    for (const auto& [name, read] : options) {
        if (words.take(name)) return read(piece, words);
    }
    std::vector<std::string> known{"on"};
    for (const Option& option : options) known.emplace_back(option.first);
    words.failUnknown("option", words.peek(), known);
}

/// Upright faces darken towards their foot, which stands in for the light that the ground keeps from them.
void shadeTowardsFoot(Mesh& mesh) {
    const Extent extent = mesh.extent();
    const float height = extent.size().y;
    if (height <= 0) return;
    // At 2 metres the slope would give 0.28, so the cap of 0.2 holds: an upright face's channel of
    // 200 becomes 160 at the foot and stays 200 at the top. Faces that look straight up or down
    // keep their colour.
    const float depth = std::min(deepestFootShade, height * footShadePerMetre);
    for (MeshVertex& vertex : mesh.vertices) {
        if (vertex.glow) continue;
        const float lowness = (extent.high.y - vertex.position.y) / height;
        const float shade = 1 - depth * lowness * (1 - std::abs(vertex.normal.y));
        vertex.color = Rgba8(Vec3(vertex.color) * shade + 0.5f, vertex.color.a);
    }
}

Mesh buildFirstCopy(const Piece& piece) {
    const Mesh shape = piece.shape.build();
    const Mat4 centring = poseMatrix({0, piece.isCentred ? -shape.extent().centre().y : 0, 0});
    Mesh placed;
    // Applied from right to left: centring along the shape's own y, then the axes, the scale, the
    // rotation and the position. The scale thus counts along the axes after "along".
    placed.append(shape, poseMatrix(piece.position, piece.rotation, piece.scale) * piece.axes * centring,
                  Color{}.withAlpha(piece.alpha));
    for (MeshVertex& vertex : placed.vertices) {
        if (piece.glows) vertex.glow = 255;
        if (piece.isLeaves) vertex.leaves = 255;
    }
    // Glow must be set by now, as the shading skips glowing vertices. Another model had its pieces
    // shaded when it was built, and would darken twice.
    if (!piece.shape.isOtherModel) shadeTowardsFoot(placed);
    return placed;
}

std::uint64_t seedOf(std::string_view text) {
    std::uint64_t seed = 0;
    // Overflow simply wraps. The cast gives bytes above 127 the same value whether or not char is
    // signed.
    for (const char letter : text) seed = seed * 131 + static_cast<unsigned char>(letter);
    return seed;
}

}  // namespace

void addPiece(std::vector<Mesh>& meshOfBone, const Data& line, const Skeleton& skeleton, const Palette& palette) {
    Words words(line);
    Piece piece{readShape(words, palette)};
    while (!words.atEnd()) readOption(piece, words, skeleton);
    piece.shape.loft.seed = seedOf(line.text());

    // Built once, so all copies share the same roughness and differ only in shade.
    const Mesh first = buildFirstCopy(piece);
    Random random(piece.shape.loft.seed);
    Mesh copies;
    for (const Mat4& turn : piece.turns) {
        for (const Mat4& repeat : piece.repeats) {
            const float shade = 1 + random.range(-piece.variation, piece.variation);
            // The repeat moves the copy before the turn swings it about the bone's origin, so 3
            // repeats around 4 turns give 12 copies. A variation of 0.05 shades each by 0.95 to
            // 1.05.
            copies.append(first, turn * repeat, {shade, shade, shade});
        }
    }
    // The temporary copy is needed because append must not read the mesh it extends. Doing this
    // before the other mirror gives four sets when both are asked for.
    if (piece.mirrorsZ) copies.append(Mesh(copies), poseMatrix(Vec3{0}, noRotation, {1, 1, -1}));
    meshOfBone[piece.bone].append(copies);
    // The reflected copies go to the twin bone's mesh, in that bone's own space.
    if (piece.mirrorsX)
        meshOfBone[skeleton.twinOf(piece.bone)].append(copies, poseMatrix(Vec3{0}, noRotation, {-1, 1, 1}));
}

}  // namespace zel
