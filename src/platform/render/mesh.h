#pragma once

// Triangles in memory. Nothing here needs a graphics device.

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "platform/render/palette.h"

namespace zel {

/// sRGB.
using Rgba8 = glm::vec<4, std::uint8_t>;
Rgba8 toRgba8(Color color);

/// An axis-aligned box; empty until it has a point.
struct Extent {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    bool isEmpty() const { return low.x > high.x; }
    Vec3 centre() const { return (low + high) / 2.0f; }
    Vec3 size() const { return high - low; }
    void include(Vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    void include(const Extent& other) {
        low = glm::min(low, other.low);
        high = glm::max(high, other.high);
    }
    float distanceTo(Vec3 point) const { return distance(point, glm::clamp(point, low, high)); }
    Extent transformed(const Mat4& transform) const;
};

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Rgba8 color{255};
    std::uint8_t glow = 0;    ///< 255 ignores the light.
    std::uint8_t bone = 0;    ///< 0 is the object itself, and the model's bones count from 1.
    std::uint8_t leaves = 0;  ///< 255 for foliage, which scenery draws apart to thin it before a camera that follows.
};

struct PointLight {
    Vec3 position{0};
    Color color;
    float range = 8;
    float intensity = 1;
    int bone = 0;
};

/// A triangle (a, b, c) is seen from the side that `cross(b - a, c - a)` points to.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<PointLight> lamps;

    /// A flat convex face.
    void addFace(std::span<const Vec3> corners, Paint paint);
    /// The transform may mirror, and scale unevenly. `tint` multiplies the colours.
    void append(const Mesh& other, const Mat4& transform = Mat4{1}, Color tint = {});
    Extent extent() const;
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

Mat4 poseMatrix(Vec3 position, Quat rotation = noRotation, Vec3 scale = Vec3{1});

/// A model of `content/models/` in its rest pose, made once a run for each palette. Throws `ContentError`.
const Mesh& modelMesh(std::string_view model, const Palette& palette = {}, const Data& usedAt = {});

/// For many copies of one model, keep its `modelMesh` and append that.
inline void appendModel(Mesh& target, std::string_view model, const Mat4& transform, const Palette& palette = {},
                        const Data& usedAt = {}) {
    target.append(modelMesh(model, palette, usedAt), transform);
}

}  // namespace zel
