/*
 * Works out how a convex probe stands to a shape. A distance test between the bare cores answers
 * whenever they are apart, and only `touches` goes on to the costlier penetration search when they
 * meet. A mesh is broken into the triangles near the probe, each tried as a convex shape of its
 * own at the mesh's pose.
 */
#include "platform/physics/proximity.h"

#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace zel::physics {
namespace {

using Solver = btGjkEpaSolver2;

/// Under this distance, two points no longer give a direction.
constexpr float tiny = 1e-4f;

btVector3 firstGuess(const Probe& a, const Probe& b) {
    return a.pose.getOrigin() - b.pose.getOrigin();
}

/// Bullet's shapes are a core with a margin round it. Nothing when the cores meet.
std::optional<Touch> betweenCores(const Probe& a, const Probe& b) {
    Solver::sResults result;
    const bool areApart = Solver::Distance(&a.geometry, a.pose, &b.geometry, b.pose, firstGuess(a, b), result);
    if (!areApart || result.distance < tiny) return std::nullopt;
    const Vec3 normal = normalized(fromBullet(result.witnesses[0] - result.witnesses[1]));
    // The point is moved from b's core out to its surface. Cores 0.10 apart with margins of 0.04
    // each leave a gap of 0.02; at 0.05 the gap is -0.03.
    return Touch{fromBullet(result.witnesses[1]) + normal * b.geometry.getMargin(), normal,
                 result.distance - a.geometry.getMargin() - b.geometry.getMargin()};
}

Touch between(const Probe& a, const Probe& b) {
    if (const auto shallow = betweenCores(a, b)) return *shallow;
    Solver::sResults result;
    if (!Solver::Penetration(&a.geometry, a.pose, &b.geometry, b.pose, firstGuess(a, b), result)) {
        return {fromBullet(a.pose.getOrigin()), axisUp, 0};
    }
    // Once the surfaces overlap the witnesses have crossed, so they are subtracted the other way
    // round than in `betweenCores`.
    const Vec3 wayOut = fromBullet(result.witnesses[1] - result.witnesses[0]);
    return {fromBullet(result.witnesses[1]), length(wayOut) > tiny ? normalized(wayOut) : axisUp, result.distance};
}

bool meet(const Probe& a, const Probe& b) {
    const auto apart = betweenCores(a, b);
    return !apart || apart->gap < 0;
}

btTriangleShape shapeOf(const Triangle& corners) {
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    // Bullet's default margin would make each triangle thicker than the surface it comes from.
    triangle.setMargin(0);
    return triangle;
}

template <class Visitor>
void forTrianglesNear(const Probe& probe, const Shape& mesh, float reach, Visitor visitor) {
    struct Callback final : btTriangleCallback {
        explicit Callback(Visitor& target) : visit(target) {}
        void processTriangle(btVector3* corners, int, int) override {
            visit(Triangle{corners[0], corners[1], corners[2]});
        }
        Visitor& visit;
    } callback(visitor);
    // Bullet hands out triangles in the mesh's own space, so the probe's bounds are taken there
    // too.
    const btDbvtVolume near = expanded(boundsOf(probe.geometry, mesh.pose.inverseTimes(probe.pose)), reach);
    static_cast<const btConcaveShape&>(*mesh.geometry).processAllTriangles(&callback, near.Mins(), near.Maxs());
}

}  // namespace

std::vector<Touch> touches(const Probe& probe, const Shape& shape, float reach) {
    std::vector<Touch> found;
    const auto tryPart = [&](const Probe& part) {
        if (const Touch touch = between(probe, part); touch.gap < reach) found.push_back(touch);
    };
    if (shape.form.isConvex()) {
        tryPart(probeOf(shape));
    } else {
        forTrianglesNear(probe, shape, reach, [&](const Triangle& corners) {
            tryPart({shapeOf(corners), shape.pose});
        });
    }
    return found;
}

bool overlaps(const Probe& probe, const Shape& shape, std::optional<Triangle>& witness) {
    if (shape.form.isConvex()) return meet(probe, probeOf(shape));
    const auto meets = [&](const Triangle& corners) { return meet(probe, {shapeOf(corners), shape.pose}); };
    // The witness is kept in the mesh's space, so it can be tried again after either has moved.
    if (witness && meets(*witness)) return true;
    witness.reset();
    forTrianglesNear(probe, shape, 0, [&](const Triangle& corners) {
        // The walk cannot be cut short, but after the first hit the solver is no longer run.
        if (!witness && meets(corners)) witness = corners;
    });
    return witness.has_value();
}

}  // namespace zel::physics
