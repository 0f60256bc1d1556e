/*
 * Holds the level's triangles, sorts them into a grid of squares seen from above, and finds the
 * exact floor height under a point. TriangleGrid files a triangle under every square that its
 * bounding box touches, so a lookup needs to read just one square. Ground builds such a grid of
 * walkable triangles once, in its constructor, and settle reads it; sorted makes further grids
 * with other sides and margins.
 */
#include "platform/navigation/ground.h"

namespace zel::navigation {
namespace {

constexpr float walkableNormalY = 0.7f;  ///< 45°.
constexpr float floorSquareSide = 2;
/// How far the mesh may be from the floor.
constexpr float meshError = 0.6f;
/// So that a floor that lies exactly on the lower bound still counts.
constexpr Vec3 boundsSlack{0, 0.5f, 0};

// Solves point = corners[0] + first * u + second * v as seen from above, and returns nothing
// outside the triangle. Winding does not matter, because its sign cancels in the divisions. The
// triangle must not be vertical, or area would be 0; settle passes only walkable ones. The slack
// keeps a point on a shared edge from slipping between two triangles.
std::optional<float> heightOn(const std::array<Vec3, 3>& corners, Vec3 point) {
    constexpr float edgeSlack = 1e-5f;
    const Vec3 first = corners[1] - corners[0];
    const Vec3 second = corners[2] - corners[0];
    const Vec3 offset = point - corners[0];
    const float area = cross(first, second).y;
    const float u = cross(offset, second).y / area;
    const float v = cross(first, offset).y / area;
    if (u < -edgeSlack || v < -edgeSlack || u + v > 1 + edgeSlack) return std::nullopt;
    return corners[0].y + first.y * u + second.y * v;
}

}  // namespace

// A part of a square counts as a whole one, so 5 m at a side of 2 give 3 squares, and there is at
// least one each way. The list count comes from count, which must therefore be declared before
// lists.
TriangleGrid::TriangleGrid(Vec3 low, Vec3 high, float squareSide)
    : origin(low),
      side(squareSide),
      count(glm::max(glm::ceil(Vec2{high.x - low.x, high.z - low.z} / side), 1.0f)),
      lists(size()) {}

glm::ivec2 TriangleGrid::coordinatesOf(Vec3 point) const {
    // Points outside the grid go to the nearest border square, so every index stays within lists.
    return glm::clamp(Vec2{point.x - origin.x, point.z - origin.z} / side, Vec2{0}, Vec2(count - 1));
}

std::vector<int> TriangleGrid::squaresWithin(Vec3 low, Vec3 high) const {
    const glm::ivec2 first = coordinatesOf(low);
    const glm::ivec2 last = coordinatesOf(high);
    std::vector<int> squares;
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) squares.push_back(indexOf({column, row}));
    }
    return squares;
}

void TriangleGrid::add(int triangle, Vec3 low, Vec3 high) {
    for (const int square : squaresWithin(low, high)) lists[square].push_back(triangle);
}

Ground::Ground(std::shared_ptr<const TriangleMesh> triangles, Vec3 boundsMin, Vec3 boundsMax)
    : mesh(std::move(triangles)),
      low(boundsMin - boundsSlack),
      high(boundsMax + boundsSlack),
      floors(sorted(floorSquareSide, 0, true)) {}

std::array<Vec3, 3> Ground::corners(int triangle) const {
    const int* indices = &mesh->indices[3 * triangle];
    return {mesh->vertices[indices[0]], mesh->vertices[indices[1]], mesh->vertices[indices[2]]};
}

bool Ground::isWalkable(int triangle) const {
    const auto [a, b, c] = corners(triangle);
    // The absolute value makes the winding irrelevant, so undersides count as well.
    return std::abs(normalized(cross(b - a, c - a)).y) > walkableNormalY;
}

TriangleGrid Ground::sorted(float side, float margin, bool walkableOnly) const {
    TriangleGrid grid(low, high, side);
    for (int triangle = 0; triangle < triangleCount(); ++triangle) {
        const auto [a, b, c] = corners(triangle);
        const Vec3 from = glm::min(a, glm::min(b, c)) - margin;
        const Vec3 to = glm::max(a, glm::max(b, c)) + margin;
        const bool isInside = glm::all(glm::lessThanEqual(from, high)) && glm::all(glm::lessThanEqual(low, to));
        if (isInside && (!walkableOnly || isWalkable(triangle))) grid.add(triangle, from, to);
    }
    return grid;
}

Vec3 Ground::settle(Vec3 point) const {
    std::optional<float> highest;
    for (const int triangle : floors.trianglesAt(point)) {
        const auto height = heightOn(corners(triangle), point);
        // An empty optional is less than any height, so the first match replaces it. For a point
        // at 1.0 over floors at 0.9, 1.2 and 3.0, the result is 1.2; the last is too far off.
        // Without a match the point keeps its own height.
        if (height && std::abs(*height - point.y) < meshError) highest = std::max(highest, height);
    }
    return {point.x, highest.value_or(point.y), point.z};
}

}  // namespace zel::navigation
