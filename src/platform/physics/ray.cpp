// Bullet casts rays at convex shapes by iteration, which misses by centimetres at a distance. These forms are exact.

#include "platform/physics/ray.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace zel::physics {
namespace {

constexpr float parallel = 1e-8f;

// Along each axis the ray is between the two faces for a stretch, and it is in the box from the
// last entry to the first exit. From x = -3 along +x at a half size of 1, entry is at 2 and exit
// at 4, so it hits at 2 with normal -x.
std::optional<Entry> enterBox(const Ray& ray, Vec3 halfSize) {
    // From inside the box every entry lies behind the start, so the distance stays negative and
    // nothing is returned.
    Entry entry{-1, Vec3{0}};
    float leaving = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float rate = ray.direction[axis];
        if (std::abs(rate) < parallel) {
            if (std::abs(ray.origin[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        const float farFace = std::copysign(halfSize[axis], rate);
        leaving = std::min(leaving, (farFace - ray.origin[axis]) / rate);
        if (const float entering = (-farFace - ray.origin[axis]) / rate; entering > entry.distance) {
            entry = {entering, Vec3{0}};
            entry.normal[axis] = rate > 0 ? -1 : 1;
        }
    }
    return entry.distance >= 0 && entry.distance <= leaving ? std::optional(entry) : std::nullopt;
}

/// When a point that moves by `rate` first comes within `radius` of the origin.
std::optional<Entry> enterRound(Vec3 start, Vec3 rate, float radius) {
    const float rateSquared = dot(rate, rate);
    // A ray along a capsule's axis has no sideways motion left and ends here.
    if (rateSquared < parallel) return std::nullopt;
    const float closestAt = -dot(start, rate) / rateSquared;
    const Vec3 closest = start + rate * closestAt;
    const float depthSquared = radius * radius - dot(closest, closest);
    if (depthSquared < 0) return std::nullopt;
    // From (-5, 1.2, 0) by (1, 0, 0) with radius 2, the closest pass is at 5, the squared depth
    // 2.56 and the entry at 3.4.
    const float at = closestAt - std::sqrt(depthSquared / rateSquared);
    return at >= 0 ? std::optional(Entry{at, normalized(start + rate * at)}) : std::nullopt;
}

std::optional<Entry> enterCapsule(const Ray& ray, Vec3 cap, float radius) {
    // The clamp yields the nearest point of the core only if `cap` lies along one coordinate axis
    // and is not negative.
    if (distance(ray.origin, glm::clamp(ray.origin, -cap, cap)) < radius) return std::nullopt;
    const Vec3 axis = normalized(cap);
    const auto across = [&](Vec3 vector) { return vector - axis * dot(vector, axis); };
    // Without its part along the axis, the ray meets a circle instead of a cylinder. The rate is
    // not normalized again, so the distance still counts along the full ray.
    const auto side = enterRound(across(ray.origin), across(ray.direction), radius);
    if (side && std::abs(dot(ray.at(side->distance), axis)) <= length(cap)) return side;
    const auto upper = enterRound(ray.origin - cap, ray.direction, radius);
    const auto lower = enterRound(ray.origin + cap, ray.direction, radius);
    return !lower || (upper && upper->distance < lower->distance) ? upper : lower;
}

std::optional<Entry> enterMesh(const Ray& ray, btBvhTriangleMeshShape& mesh) {
    // The line ends with the mesh, because the hit comes as a fraction of its length.
    const Vec3 farCorner = glm::max(glm::abs(fromBullet(mesh.getLocalAabbMin()) - ray.origin),
                                    glm::abs(fromBullet(mesh.getLocalAabbMax()) - ray.origin));
    // If the farthest corner is 12 away, a reach of 10000 is cut to 13, and a hit at fraction 0.5
    // lies at 6.5. Hits past the ray's own reach are dropped by `enter`.
    const float reach = std::min(ray.reach, length(farCorner)) + 1;
    struct Nearest final : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btScalar reportHit(const btVector3& facing, btScalar fraction, int, int) override {
            normal = fromBullet(facing);
            // Bullet takes the returned fraction as its new limit, so later reports are nearer and
            // the last normal is the one to keep.
            return fraction;
        }
        std::optional<Vec3> normal;
    } nearest(toBullet(ray.origin), toBullet(ray.at(reach)));
    mesh.performRaycast(&nearest, nearest.m_from, nearest.m_to);
    return nearest.normal ? std::optional(Entry{nearest.m_hitFraction * reach, *nearest.normal}) : std::nullopt;
}

std::optional<Entry> enterLocally(const Ray& ray, const Shape& shape) {
    if (shape.form.kind == Form::Kind::box) return enterBox(ray, shape.form.extent);
    if (shape.form.kind == Form::Kind::capsule) return enterCapsule(ray, shape.form.extent, shape.form.radius);
    return enterMesh(ray, static_cast<btBvhTriangleMeshShape&>(*shape.geometry));
}

}  // namespace

std::optional<Entry> enter(const Ray& ray, const Shape& shape) {
    const btMatrix3x3& basis = shape.pose.getBasis();
    // A vector times the basis is turned by the inverse rotation. The pose only turns and shifts,
    // so distances are the same in both spaces.
    const Ray local{fromBullet(shape.pose.invXform(toBullet(ray.origin))), fromBullet(toBullet(ray.direction) * basis),
                    ray.reach};
    const auto entry = enterLocally(local, shape);
    if (!entry || entry->distance > ray.reach) return std::nullopt;
    return Entry{entry->distance, fromBullet(basis * toBullet(entry->normal))};
}

}  // namespace zel::physics
