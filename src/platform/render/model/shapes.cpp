/*
 * Turns the leading words of a model line into a Shape. `readShape` looks the first word up in a
 * table of Reader methods, reads a paint unless the word is `use`, and lets the chosen method take
 * its own numbers. Solids such as boxes and cylinders are only noted as rings of a loft, while
 * flat faces, prisms, lamps and other models go straight into the mesh; `Shape::build` later tells
 * the two apart by whether there are rings. Reader works on the caller's Words, so whatever it
 * leaves unread is where the caller goes on.
 */
#include "platform/render/model/shapes.h"

#include <algorithm>

namespace zel {
namespace {

constexpr int roundSides = 8;

struct Reader {
    Words& words;
    const Palette& palette;
    Paint paint;
    Shape shape;

    // Stamps the ring with the paint of the moment, which lets `loft` change paint between rings.
    void ring(float height, Vec2 size, Vec2 offset = Vec2{0}) {
        shape.loft.rings.push_back({height, size, offset, paint});
    }

    /// A rectangle, and above it another whose size and offset are shares of the first.
    void block(Vec2 topShare, float topShift = 0) {
        // The middle number is the height and the outer two are the ring: "2,1,4" gives a box with
        // rings of 2 by 4 at heights 0 and 1.
        const Vec3 size = words.vector();
        ring(0, {size.x, size.z});
        ring(size.y, Vec2{size.x, size.z} * topShare, {0, size.z * topShift});
    }
    void box() { block({1, 1}); }
    // The top ring has no depth and is shifted by half the depth, so a depth of 4 puts the upper
    // edge at z 2.
    void wedge() { block({1, 0}, 0.5f); }
    void roof() { block({0, 1}); }

    void column(float topShare) {
        const std::vector<float> size = words.numbers(1, 3);
        shape.loft.sides = roundSides;
        ring(0, Vec2{size[0]});
        // One number serves as width and height, a second is the height, and a third replaces
        // `topShare` as the top width. So "2" makes a cone 2 wide and 2 high, and "2,3,1" cuts it
        // off at a top 1 wide.
        ring(size[size.size() > 1 ? 1 : 0], Vec2{size.size() > 2 ? size[2] : size[0] * topShare});
    }
    void cylinder() { column(1); }
    void cone() { column(0); }

    void sphere() {
        const Vec3 size = words.vector();
        shape.isSphere = true;
        shape.loft.sides = roundSides;
        // This one ring only carries the size until `asSphere` replaces it at build time.
        ring(size.y, {size.x, size.z});
    }

    void loft() {
        const auto isRing = [](std::string_view word) { return word.find(':') != std::string_view::npos; };
        // A ring is a word with a colon. Looking one word further lets a paint stand before a
        // ring, and the loop ends once neither of the next two words is a ring.
        while (isRing(words.peek()) || isRing(words.peek(1))) {
            if (!isRing(words.peek())) paint = palette.require(words.next(), words.line());
            const std::string_view text = words.next();
            const std::size_t colon = text.find(':');
            std::vector<float> values = words.numbersIn(text.substr(colon + 1), 1, 4);
            // A single size counts for both directions, and this must come before the resize,
            // which fills what is missing with 0. "1:2" becomes a ring at height 1, 2 by 2,
            // without offset.
            if (values.size() == 1) values.push_back(values[0]);
            values.resize(4);
            ring(words.numbersIn(text.substr(0, colon), 1, 1)[0], {values[0], values[1]}, {values[2], values[3]});
        }
        if (shape.loft.rings.size() < 2) words.line().fail("a loft needs two rings or more");
    }

    void beam() {
        const Vec3 from = words.vector();
        // The second vector is the far end, not a length. The beam is built upright from 0 and
        // only `placement` turns and moves it between the two points.
        const Vec3 span = words.vector() - from;
        const std::vector<float> thickness = words.numbers(1, 2);
        ring(0, Vec2{thickness.front()});
        ring(length(span), Vec2{thickness.back()});
        shape.placement = poseMatrix(from, fromToRotation(axisUp, span));
    }

    void prism() {
        const float width = words.number();
        std::vector<Vec2> outline;
        // Fewer than three points force another read, so a short outline ends in an error at the
        // line instead of a broken mesh.
        while (words.atNumbers() || outline.size() < 3) {
            const std::vector<float> point = words.numbers(2, 2);
            outline.emplace_back(point[0], point[1]);
        }
        shape.mesh = extrude(outline, width, paint);
    }

    void polygon() {
        std::vector<Vec3> corners;
        while (words.atNumbers() || corners.size() < 3) corners.push_back(words.vector());
        shape.mesh.addFace(corners, paint);
        // The reversed corners make a second face that looks the other way, so the polygon has a
        // front on both sides.
        std::ranges::reverse(corners);
        shape.mesh.addFace(corners, paint);
    }

    void lamp() {
        const std::vector<float> values = words.numbers(1, 2);
        shape.mesh.lamps.push_back(
            {.color = paint.color, .range = values[0], .intensity = values.size() > 1 ? values[1] : 1});
    }

    void otherModel() {
        const std::string_view name = words.next();
        Palette passed = palette;
        while (words.peek().find('=') != std::string_view::npos) {
            const std::string_view pair = words.next();
            const std::size_t sign = pair.find('=');
            // The value is looked up in `palette`, not in `passed`, and stored as a finished
            // colour. Pairs therefore don't affect one another: "a=b b=a" swaps the two paints.
            passed.set(std::string(pair.substr(0, sign)),
                       palette.require(pair.substr(sign + 1), words.line()).toText());
        }
        shape.mesh = modelMesh(name, passed, words.line());
        shape.isOtherModel = true;
    }
};

constexpr std::pair<std::string_view, void (Reader::*)()> shapes[] = {
    {"box", &Reader::box},     {"wedge", &Reader::wedge},   {"roof", &Reader::roof}, {"cyl", &Reader::cylinder},
    {"cone", &Reader::cone},   {"sphere", &Reader::sphere}, {"loft", &Reader::loft}, {"beam", &Reader::beam},
    {"prism", &Reader::prism}, {"poly", &Reader::polygon},  {"lamp", &Reader::lamp}, {"use", &Reader::otherModel},
};

/// `loft` has a single ring, which gives the sphere's size.
Loft asSphere(Loft loft) {
    // A copy, because the rings are cleared before it is used.
    const Loft::Ring whole = loft.rings.front();
    // Eight sides give 4 bands, hence 5 rings at 0, 45, 90, 135 and 180 degrees.
    const int bands = std::max(3, loft.sides / 2);
    loft.rings.clear();
    for (int band = 0; band <= bands; ++band) {
        const float angle = radians(180.0f * band / bands);
        // Both poles get an exact 0, which the sine of a rounded 180 degrees would miss. Heights
        // run from minus half to plus half, so a sphere is centred on its origin where a box
        // stands on it.
        const float girth = band % bands == 0 ? 0 : std::sin(angle);
        loft.rings.push_back({-std::cos(angle) * whole.height / 2, whole.size * girth, Vec2{0}, whole.paint});
    }
    return loft;
}

}  // namespace

Mesh Shape::build() const {
    // Without rings the mesh is already finished; `placement` applies to lofts.
    if (loft.rings.empty()) return mesh;
    Mesh placed;
    placed.append((isSphere ? asSphere(loft) : loft).build(), placement);
    return placed;
}

Shape readShape(Words& words, const Palette& palette) {
    const std::string_view kind = words.next();
    std::vector<std::string> known;
    for (const auto& [name, read] : shapes) {
        // Collected on the way, so that the list is complete just when no name has matched.
        known.emplace_back(name);
        if (name != kind) continue;
        Reader reader{words, palette};
        if (read != &Reader::otherModel) reader.paint = palette.require(words.next(), words.line());
        (reader.*read)();
        return std::move(reader.shape);
    }
    words.failUnknown("shape", kind, known);
}

}  // namespace zel
