/*
 * Turns the edges of an outline into a grid of bytes that tell how far each texel is from the
 * outline, and on which side. Every edge updates two things by itself: the least squared distance
 * nearby, and a winding count. They are joined into a signed value only at the end, so the order
 * of the edges does not matter, but the outlines must be closed for the windings to cancel
 * outside.
 */
#include "platform/ui/distance_field.h"

namespace zel {
namespace {

constexpr float reach = Font::fieldReach;

struct Texel {
    // Starts at the limit, so a texel that no edge comes near counts as farthest.
    float squaredDistance = reach * reach;
    int winding = 0;
};

/// Rows from the bottom. The edges are in texels, from the centre of the first.
struct Field {
    glm::ivec2 size;
    std::vector<Texel> texels = std::vector<Texel>(static_cast<std::size_t>(size.x) * size.y);

    Texel& at(int x, int y) { return texels[y * size.x + x]; }

    void measure(Vec2 from, Vec2 to) {
        const glm::ivec2 low = glm::max(glm::ivec2(glm::min(from, to) - reach), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::max(from, to) + reach), size - 1);
        const Vec2 along = to - from;
        // The lower bound avoids a division by zero; an edge without length is measured as a
        // point.
        const Vec2 projector = along / std::max(dot(along, along), 1e-6f);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 offset = Vec2(x, y) - from;
                const Vec2 gap = offset - along * clamp01(dot(offset, projector));
                at(x, y).squaredDistance = std::min(at(x, y).squaredDistance, dot(gap, gap));
            }
        }
    }

    void wind(Vec2 from, Vec2 to) {
        // The lower end counts and the upper does not, so a corner shared by two edges is not
        // counted twice. An edge from y 1 to 3 crosses rows 1 and 2; a level one crosses none,
        // which also spares the division below.
        for (int y = static_cast<int>(std::ceil(std::min(from.y, to.y))); y < std::max(from.y, to.y); ++y) {
            const float crossing = lerp(from.x, to.x, (y - from.y) / (to.y - from.y));
            for (int x = 0; x < crossing; ++x) at(x, y).winding += to.y > from.y ? 1 : -1;
        }
    }
};

Rect boxAround(std::span<const OutlineEdge> edges) {
    Rect box{edges.front().from, edges.front().from};
    for (const OutlineEdge& edge : edges) box = {glm::min(box.min, edge.to), glm::max(box.max, edge.to)};
    // Room for the whole falloff. It also keeps wind, which does not clamp, inside the grid.
    return {glm::floor(box.min - reach), glm::ceil(box.max + reach)};
}

}  // namespace

Glyph distanceField(std::span<const OutlineEdge> edges) {
    if (edges.empty()) return {};
    const Rect box = boxAround(edges);
    const Vec2 firstCentre = box.min + 0.5f;
    Field field{box.size()};
    for (const OutlineEdge& edge : edges) {
        field.measure(edge.from - firstCentre, edge.to - firstCentre);
        field.wind(edge.from - firstCentre, edge.to - firstCentre);
    }

    constexpr float em = Font::fieldPixelsPerEm;
    Glyph glyph{.box = {box.min / em, box.max / em}, .pixels = field.size};
    for (const Texel& texel : field.texels) {
        const float inside = std::sqrt(texel.squaredDistance) / reach * (texel.winding != 0 ? 1 : -1);
        // On the outline this gives 128, at full reach inside 255, and at full reach outside 0.
        glyph.distances.push_back(static_cast<std::uint8_t>((inside + 1) / 2 * 255 + 0.5f));
    }
    return glyph;
}

}  // namespace zel
