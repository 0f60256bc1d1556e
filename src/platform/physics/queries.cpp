/*
 * Answers ray and sphere queries from the running physics system. Each query collects candidates
 * by their bounds from trees that have caught up with stale shapes, then filters them by layer and
 * tests the exact form. Results do not depend on the tree's layout: a ray settles ties by serial,
 * and a sphere lists the oldest first.
 */
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/physics/physics_system.h"
#include "platform/physics/ray.h"

namespace zel::physics {
namespace {

constexpr float longestRay = 10000;

/// What a query finds in the main tree, and among the camera's volumes when its mask asks for them (then oldest first).
template <class Find>
std::vector<Shape*> candidates(LayerMask mask, const Find& find) {
    PhysicsSystem& physics = runSystem<PhysicsSystem>();
    std::vector<Shape*> found = find(physics.shapes());
    if ((mask & maskOf(layers::cameraVolumes)) == 0) return found;
    std::ranges::copy(find(physics.cameraVolumes()), std::back_inserter(found));
    std::ranges::sort(found, {}, &Shape::serial);
    return found;
}

}  // namespace

std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, const RayOptions& options) {
    // Brought near unit length first, so that very short and very long directions survive being squared.
    const Vec3 scaled = direction / std::max({std::abs(direction.x), std::abs(direction.y), std::abs(direction.z)});
    // A direction of (3e-30, 4e-30, 0) has been scaled to (0.75, 1, 0), while a zero one has
    // become NaN and is turned away here.
    if (!isFinite(origin) || !isFinite(scaled)) {
        log::warning("A ray needs a finite origin and a direction");
        return std::nullopt;
    }
    // Negated so that NaN fails as well.
    if (!(options.maxDistance > 0)) return std::nullopt;

    Ray ray{origin, normalized(scaled), std::min(options.maxDistance, longestRay)};
    const Shape* nearest = nullptr;
    Vec3 normal{0};
    for (const Shape* shape :
         candidates(options.mask, [&](const ShapeTree& tree) { return tree.along(origin, ray.at(ray.reach)); })) {
        if (!shape->isIn(options.mask)) continue;
        if (options.excludedRoot && shape->collider->object().isWithin(*options.excludedRoot)) continue;
        const auto entry = enter(ray, *shape);
        // `enter` drops anything beyond the shrinking reach, so only ties are left to settle: with
        // hits at 5 from serials 7 and 3, 3 wins in either order.
        if (!entry || (nearest && entry->distance == ray.reach && nearest->serial < shape->serial)) continue;
        nearest = shape;
        ray.reach = entry->distance;
        normal = entry->normal;
    }
    if (!nearest) return std::nullopt;
    return RayHit{nearest->collider, ray.at(ray.reach), normal, ray.reach};
}

std::optional<RayHit> linecast(Vec3 from, Vec3 to, RayOptions options) {
    // Equal ends give no direction; they are answered here without the warning.
    if (from == to) return std::nullopt;
    options.maxDistance = distance(from, to);
    return raycast(from, to - from, options);
}

std::vector<Ref<Collider>> overlapSphere(Vec3 center, float radius, LayerMask mask) {
    std::vector<Ref<Collider>> found;
    // A radius of 0 is allowed, while a negative one or NaN finds nothing.
    if (!isFinite(center) || !(radius >= 0)) return found;
    const btSphereShape sphere(radius);
    const Probe probe{sphere, toBullet(center, noRotation)};
    const btDbvtVolume bounds = boundsOf(sphere, probe.pose);
    for (const Shape* shape : candidates(mask, [&](const ShapeTree& tree) { return tree.within(bounds); })) {
        std::optional<Triangle> witness;
        if (shape->isIn(mask) && overlaps(probe, *shape, witness)) found.push_back(shape->collider);
    }
    return found;
}

}  // namespace zel::physics
