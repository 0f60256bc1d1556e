/*
 * Checks and normalises the measurements of a collider, then builds the Bullet shape for them. The
 * factories return a form of `Kind::none` for whatever has no surface to hit or is not finite, so
 * `build` can rely on usable numbers for the other kinds.
 */
#include "platform/physics/form.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/bullet_maths.h"

namespace zel::physics {
namespace {

/// The solver needs boxes to have slightly rounded edges.
constexpr float boxRounding = 0.01f;

/// Bullet's mesh shape only borrows its triangles.
class OwnedMesh {
public:
    OwnedMesh(const TriangleMesh& source, Vec3 scale) : mesh(source) {
        for (Vec3& vertex : mesh.vertices) vertex *= scale;
        // Bullet gets pointers into this object's own scaled copy, so the copy must neither move
        // nor change while the shape exists.
        view.emplace(static_cast<int>(mesh.indices.size() / 3), mesh.indices.data(), 3 * sizeof(int),
                     static_cast<int>(mesh.vertices.size()), &mesh.vertices.front().x, sizeof(Vec3));
        shape.emplace(&*view, true);
    }

    btCollisionShape* get() { return &*shape; }

private:
    TriangleMesh mesh;
    std::optional<btTriangleIndexVertexArray> view;
    std::optional<btBvhTriangleMeshShape> shape;
};

std::shared_ptr<btCollisionShape> buildBox(Vec3 halfSize) {
    auto box = std::make_shared<btBoxShape>(toBullet(halfSize));
    // The margin may not exceed the box itself: a half size of (1, 0.004, 1) gets 0.004, and a
    // flat box gets 0.
    box->setMargin(std::min({boxRounding, halfSize.x, halfSize.y, halfSize.z}));
    return box;
}

std::shared_ptr<btCollisionShape> buildCapsule(float radius, Vec3 cap) {
    // At most one component is above 0, and it names the axis. Bullet wants the distance between
    // the cap centres, hence twice the value.
    if (cap.x > 0) return std::make_shared<btCapsuleShapeX>(radius, 2 * cap.x);
    if (cap.y > 0) return std::make_shared<btCapsuleShape>(radius, 2 * cap.y);
    if (cap.z > 0) return std::make_shared<btCapsuleShapeZ>(radius, 2 * cap.z);
    return std::make_shared<btSphereShape>(radius);
}

/// What is flat still has a face to hit; a line or a point has none.
bool hasArea(Vec3 size) {
    // (1, 0, 1) passes with two sides, (1, 0, 0) does not.
    return isFinite(size) && (size.x != 0) + (size.y != 0) + (size.z != 0) >= 2;
}

}  // namespace

Form Form::box(Vec3 halfSize) {
    return hasArea(halfSize) ? Form{Kind::box, glm::abs(halfSize)} : Form{};
}

Form Form::capsule(float radius, float halfLength, int axis) {
    Vec3 cap{0};
    cap[axis] = std::max(halfLength, 0.0f);
    // The sum is finite only if both the length and the radius are.
    return radius > 0 && isFinite(cap + radius) ? Form{Kind::capsule, cap, radius} : Form{};
}

Form Form::mesh(std::shared_ptr<const TriangleMesh> triangles, Vec3 scale) {
    const bool isEmpty = !triangles || triangles->indices.size() < 3 || !hasArea(scale);
    return isEmpty ? Form{} : Form{Kind::mesh, scale, 0, std::move(triangles)};
}

std::shared_ptr<btCollisionShape> Form::build() const {
    if (kind == Kind::none) return nullptr;
    if (kind == Kind::box) return buildBox(extent);
    if (kind == Kind::capsule) return buildCapsule(radius, extent);
    const auto owner = std::make_shared<OwnedMesh>(*triangles, extent);
    // The pointer leads to the shape but shares ownership of the whole `OwnedMesh`, so the
    // triangles live as long as the shape is held.
    return {owner, owner->get()};
}

}  // namespace zel::physics
