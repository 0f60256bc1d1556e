/*
 * Files shapes in a Bullet bounding volume tree under bounds a little larger than their own, which
 * spares refiling after small moves. A shape sits in one tree at a time and carries its own leaf,
 * through which it is updated and removed.
 */
#include "platform/physics/shape_tree.h"

namespace zel::physics {
namespace {

/// A shape is filed again only when it has moved further than this.
constexpr float slack = 0.2f;
constexpr std::size_t usualMatches = 32;

struct Collector final : btDbvt::ICollide {
    using btDbvt::ICollide::Process;

    Collector() { shapes.reserve(usualMatches); }
    void Process(const btDbvtNode* leaf) override { shapes.push_back(static_cast<Shape*>(leaf->data)); }

    std::vector<Shape*> shapes;
};

}  // namespace

void ShapeTree::update(Shape& shape) {
    if (!shape.geometry) return remove(shape);
    if (shape.filedIn && shape.filedIn != this) shape.filedIn->remove(shape);
    // After a move of 0.15 the leaf still contains the bounds and stays; after 0.25 it is filed
    // again.
    btDbvtVolume roomy = expanded(shape.bounds, slack);
    if (!shape.leaf) {
        shape.leaf = tree.insert(roomy, &shape);
        shape.filedIn = this;
    } else if (!shape.leaf->volume.Contain(shape.bounds)) {
        tree.update(shape.leaf, roomy);
    }
}

void ShapeTree::remove(Shape& shape) {
    // `PhysicsSystem::removeShape` asks both trees, and the one that does not hold the shape must
    // do nothing.
    if (!shape.leaf || shape.filedIn != this) return;
    tree.remove(std::exchange(shape.leaf, nullptr));
    shape.filedIn = nullptr;
}

std::vector<Shape*> ShapeTree::within(const btDbvtVolume& volume) const {
    Collector found;
    tree.collideTV(tree.m_root, volume, found);
    // Leaves are roomier than their shapes, so each match is checked against the true bounds.
    std::erase_if(found.shapes, [&](const Shape* shape) { return !Intersect(shape->bounds, volume); });
    std::ranges::sort(found.shapes, {}, &Shape::serial);
    return std::move(found.shapes);
}

std::vector<Shape*> ShapeTree::along(Vec3 from, Vec3 to) const {
    Collector found;
    btDbvt::rayTest(tree.m_root, toBullet(from), toBullet(to), found);
    return std::move(found.shapes);
}

}  // namespace zel::physics
