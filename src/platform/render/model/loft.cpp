/*
 * Turns stacked rings or a side view into closed, outward-facing meshes. Loft::build makes an
 * outline for each ring, joins neighbouring rings corner by corner and caps the ends. extrude cuts
 * its outline into triangles for the two flat sides and walls in the rim. Both leave normals and
 * collapsed corners to Mesh::addFace, so the order of corners decides which way a face looks.
 */
#include "platform/render/model/loft.h"

#include <algorithm>

#include "platform/random.h"

namespace zel {
namespace {

using Corners = std::vector<Vec3>;

/// In (x, z), from the front round by the right.
std::vector<Vec2> outlineOf(const Loft& loft, Vec2 size) {
    // The number of corners depends on the loft alone, never on the ring's size, because build
    // pairs the corners of two rings by index.
    const Vec2 half = size / 2.0f;
    if (loft.sides > 0) {
        std::vector<Vec2> polygon;
        for (int side = 0; side < loft.sides; ++side) {
            // The half step puts a flat side, not a corner, at the front. Corners lie on the
            // ellipse that fits the size: with 4 sides and a size of 2 by 2 the first is at (0.71,
            // 0.71).
            const float angle = radians(360.0f * (side + 0.5f) / loft.sides);
            polygon.push_back(half * Vec2{std::sin(angle), std::cos(angle)});
        }
        return polygon;
    }
    if (loft.bevel <= 0) return {half, {half.x, -half.y}, -half, {-half.x, half.y}};
    // The bevel is a share of the shorter side: 0.25 on a size of 2 by 1 cuts 0.25 off, so inner
    // is (0.75, 0.25). Beyond 0.5 the cuts would overlap.
    const Vec2 inner = half - std::min(loft.bevel, 0.5f) * std::min(size.x, size.y);
    return {{inner.x, half.y},   {half.x, inner.y},   {half.x, -inner.y}, {inner.x, -half.y},
            {-inner.x, -half.y}, {-half.x, -inner.y}, {-half.x, inner.y}, {-inner.x, half.y}};
}

Corners cornersOf(const Loft& loft, const Loft::Ring& ring) {
    Corners corners;
    for (const Vec2& point : outlineOf(loft, ring.size)) {
        Vec3 corner{point.x + ring.offset.x, ring.height, point.y + ring.offset.y};
        if (loft.roughness > 0) {
            // Seeded by the place, so that corners which meet in a point or a ridge stay together.
            const glm::ivec3 cell = glm::round(corner * 1000.0f);
            Random random(loft.seed + cell.x * 73856093ull + cell.y * 19349663ull + cell.z * 83492791ull);
            corner += random.insideUnitSphere() * loft.roughness;
        }
        corners.push_back(corner);
    }
    return corners;
}

// Twice the signed area of the triangle, positive when a, b, c run anticlockwise.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Clips ears off an anticlockwise outline. One that crosses itself is left partly open.
std::vector<std::array<Vec2, 3>> triangulate(std::vector<Vec2> outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    for (std::size_t at = 0; outline.size() >= 3 && at < outline.size();) {
        const Vec2 a = outline[(at + outline.size() - 1) % outline.size()];
        const Vec2 b = outline[at];
        const Vec2 c = outline[(at + 1) % outline.size()];
        const auto isInside = [&](Vec2 p) {
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        // A corner that bends inwards, or whose triangle holds another corner, is no ear yet.
        if (turn(a, b, c) < 0 || std::ranges::any_of(outline, isInside)) {
            ++at;
            continue;
        }
        triangles.push_back({a, b, c});
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(at));
        // Clipping can make an ear of a corner passed over before, so the search starts again. It
        // ends when a whole round finds none.
        at = 0;
    }
    return triangles;
}

}  // namespace

Mesh Loft::build() const {
    Mesh mesh;
    // The outline's order faces up when seen as a cap. A stack that runs downwards needs each face
    // reversed, or it would be inside out.
    const bool descends = rings.back().height < rings.front().height;
    const auto addFace = [&](Corners corners, Paint paint, bool flipped = false) {
        if (descends != flipped) std::ranges::reverse(corners);
        mesh.addFace(corners, paint);
    };

    Corners lower = cornersOf(*this, rings.front());
    if (!isOpen) addFace(lower, rings.front().paint, true);
    for (const Ring& ring : std::span(rings).subspan(1)) {
        const Corners upper = cornersOf(*this, ring);
        for (std::size_t side = 0; side < upper.size(); ++side) {
            const std::size_t next = (side + 1) % upper.size();
            // Roughness moves corners out of plane, and addFace needs flat faces, so the quad is
            // split.
            if (roughness > 0) {
                addFace({lower[side], lower[next], upper[next]}, ring.paint);
                addFace({lower[side], upper[next], upper[side]}, ring.paint);
            } else {
                addFace({lower[side], lower[next], upper[next], upper[side]}, ring.paint);
            }
        }
        lower = upper;
    }
    if (!isOpen) addFace(lower, rings.back().paint);
    return mesh;
}

Mesh extrude(std::vector<Vec2> outline, float width, Paint paint) {
    float area = 0;
    for (std::size_t index = 2; index < outline.size(); ++index)
        area += turn(outline[0], outline[index - 1], outline[index]);
    // The signed sum holds for concave outlines too. triangulate, and the facing of sides and
    // walls, rely on an anticlockwise order.
    if (area < 0) std::ranges::reverse(outline);

    const auto left = [&](Vec2 point) { return Vec3{-width / 2, point.y, point.x}; };
    const auto right = [&](Vec2 point) { return Vec3{width / 2, point.y, point.x}; };
    Mesh mesh;
    for (const auto& [a, b, c] : triangulate(outline)) {
        mesh.addFace(std::array{left(a), left(b), left(c)}, paint);
        mesh.addFace(std::array{right(c), right(b), right(a)}, paint);
    }
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 from = outline[index];
        const Vec2 to = outline[(index + 1) % outline.size()];
        mesh.addFace(std::array{left(from), right(from), right(to), left(to)}, paint);
    }
    return mesh;
}

}  // namespace zel
