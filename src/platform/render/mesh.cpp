/*
 * Builds flat-shaded triangle lists in memory and moves them between spaces. A face enters through
 * addFace, which gives it vertices of its own so that its edges stay sharp. append then copies
 * whole meshes into larger ones, shifting their indices and carrying normals, winding and lamps
 * through the transform. Extents bound the result, and poseMatrix makes the usual transforms.
 */
#include "platform/render/mesh.h"

namespace zel {
namespace {

constexpr float samePoint = 1e-6f;

Rgba8 tinted(Rgba8 color, Color tint) {
    return Rgba8(glm::min(Vec4(color) * Vec4(tint.r, tint.g, tint.b, tint.a) + 0.5f, Vec4(255)));
}

}  // namespace

Rgba8 toRgba8(Color color) {
    return Rgba8(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f + 0.5f);
}

Extent Extent::transformed(const Mat4& transform) const {
    // An empty box has limits so far apart that the sums below would overflow.
    if (isEmpty()) return {};
    const Vec3 middle = transform * Vec4(centre(), 1);
    const Vec3 half = size() / 2.0f;
    Vec3 reach{0};
    // Each axis adds its absolute share, so the new box holds all eight turned corners without
    // visiting them.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(transform[axis])) * half[axis];
    return {middle - reach, middle + reach};
}

void Mesh::addFace(std::span<const Vec3> corners, Paint paint) {
    Vec3 area{0};
    for (std::size_t index = 2; index < corners.size(); ++index) {
        area += cross(corners[index - 1] - corners[0], corners[index] - corners[0]);
    }
    if (length(area) < samePoint * samePoint) return;

    const auto first = static_cast<std::uint32_t>(vertices.size());
    MeshVertex vertex{.normal = glm::normalize(area), .color = toRgba8(paint.color)};
    vertex.glow = paint.glows ? 255 : 0;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        // A corner that coincides with the next is dropped, so a quad with one collapsed edge
        // becomes a single triangle.
        if (distance(corners[index], corners[(index + 1) % corners.size()]) < samePoint) continue;
        vertex.position = corners[index];
        vertices.push_back(vertex);
    }
    for (std::uint32_t index = first + 2; index < vertices.size(); ++index) {
        indices.insert(indices.end(), {first, index - 1, index});
    }
}

void Mesh::append(const Mesh& other, const Mat4& transform, Color tint) {
    const glm::mat3 linear(transform);
    // A mirror reverses both the winding and the cofactor normals, so both are turned back below.
    const bool mirrors = glm::determinant(linear) < 0;
    // The cofactors turn normals rightly under any scale, zero included.
    const glm::mat3 cofactors{cross(linear[1], linear[2]), cross(linear[2], linear[0]), cross(linear[0], linear[1])};

    const auto first = static_cast<std::uint32_t>(vertices.size());
    // `other` must not be this mesh, since push_back may move the list being walked.
    for (MeshVertex vertex : other.vertices) {
        const Vec3 normal = cofactors * vertex.normal;
        vertex.position = transform * Vec4(vertex.position, 1);
        if (const float size = length(normal); size > 0) vertex.normal = normal / (mirrors ? -size : size);
        vertex.color = tinted(vertex.color, tint);
        vertices.push_back(vertex);
    }
    for (std::size_t index = 0; index < other.indices.size(); index += 3) {
        const std::uint32_t* corner = &other.indices[index];
        indices.insert(indices.end(),
                       {first + corner[0], first + corner[mirrors ? 2 : 1], first + corner[mirrors ? 1 : 2]});
    }
    for (PointLight lamp : other.lamps) {
        lamp.position = transform * Vec4(lamp.position, 1);
        lamps.push_back(lamp);
    }
}

Extent Mesh::extent() const {
    Extent all;
    for (const MeshVertex& vertex : vertices) all.include(vertex.position);
    return all;
}

Mat4 poseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns applies the scale before the rotation.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

}  // namespace zel
