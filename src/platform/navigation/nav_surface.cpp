/*
 * Ties the scene's navigation components to the run's NavigationSystem: enabling one hands over
 * its ground or obstacle, and disabling it takes that back.
 */
#include "platform/navigation/navigation_system.h"

namespace zel {

using navigation::NavigationSystem;

void NavSurface::describe(Type<NavSurface>& type) {
    type.field("floor", &NavSurface::floor);
}

void NavSurface::setGeometry(std::shared_ptr<const TriangleMesh> mesh, Vec3 boundsMin, Vec3 boundsMax) {
    geometry = std::move(mesh);
    low = boundsMin;
    high = boundsMax;
    // A live surface hands its ground over again, which also discards the meshes made from the old
    // one.
    if (isLive()) onEnable();
}

void NavSurface::onEnable() {
    // Geometry that is already there wins; the floor is only a fallback.
    if (!geometry && floor.size != Vec2{0}) {
        geometry = std::make_shared<TriangleMesh>(floor.triangles(position()));
        low = high = position();
        for (const Vec3& vertex : geometry->vertices) {
            low = glm::min(low, vertex);
            high = glm::max(high, vertex);
        }
    }
    if (!geometry) return;
    runSystem<NavigationSystem>().setGround(*this, std::make_unique<navigation::Ground>(geometry, low, high));
}

void NavSurface::onStart() {
    // The returned mesh is dropped, since asking for it is enough to create it and bake its stale
    // tiles.
    runSystem<NavigationSystem>().mesh();
}

void NavSurface::onDisable() {
    runSystem<NavigationSystem>().removeGround(*this);
}

void NavObstacle::describe(Type<NavObstacle>& type) {
    type.field("center", &NavObstacle::center);
    type.field("size", &NavObstacle::size);
}

void NavObstacle::onEnable() {
    runSystem<NavigationSystem>().addObstacle(*this);
}

void NavObstacle::onDisable() {
    runSystem<NavigationSystem>().removeObstacle(*this);
}

}  // namespace zel
