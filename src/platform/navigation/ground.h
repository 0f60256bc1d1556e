#pragma once

#include "platform/navigation.h"

namespace zel::navigation {

/// Squares that cover the level, seen from above, each with a list of triangles.
class TriangleGrid {
public:
    TriangleGrid(Vec3 low, Vec3 high, float side);

    void add(int triangle, Vec3 low, Vec3 high);
    /// The squares that a box reaches into.
    std::vector<int> squaresWithin(Vec3 low, Vec3 high) const;
    std::span<const int> trianglesIn(int square) const { return lists[square]; }
    std::span<const int> trianglesAt(Vec3 point) const { return lists[indexOf(coordinatesOf(point))]; }
    glm::ivec2 coordinatesOf(int square) const { return {square % count.x, square / count.x}; }
    int size() const { return count.x * count.y; }

private:
    glm::ivec2 coordinatesOf(Vec3 point) const;
    int indexOf(glm::ivec2 coordinates) const { return coordinates.x + coordinates.y * count.x; }

    Vec3 origin;
    float side;
    glm::ivec2 count;
    std::vector<std::vector<int>> lists;
};

/// The level's own triangles. The mesh is baked from them, but only they know the exact height of the floor.
class Ground {
public:
    Ground(std::shared_ptr<const TriangleMesh> triangles, Vec3 boundsMin, Vec3 boundsMax);

    int triangleCount() const { return static_cast<int>(mesh->indices.size() / 3); }
    std::array<Vec3, 3> corners(int triangle) const;
    bool isWalkable(int triangle) const;
    /// Files the triangles that come within `margin` of the bounds under each square that they come that near to.
    TriangleGrid sorted(float side, float margin, bool walkableOnly) const;
    /// A point of the mesh, brought to the floor that it stands for.
    Vec3 settle(Vec3 point) const;

    const std::shared_ptr<const TriangleMesh> mesh;
    const Vec3 low;
    const Vec3 high;

private:
    TriangleGrid floors;
};

}  // namespace zel::navigation
