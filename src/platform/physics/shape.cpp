/*
 * Copies a collider's state into its shape, rebuilding the geometry only when the form differs, so
 * that an unchanged form keeps its barrier.
 */
#include "platform/physics/shape.h"

namespace zel::physics {

void Shape::readCollider() {
    const Object& object = collider->object();
    const Vec3 center = object.toWorld(collider->center());
    const Form current = isFinite(center) ? collider->formAt(object.scale()) : Form{};
    if (current != form) {
        form = current;
        geometry = form.build();
    }
    isTrigger = collider->isTrigger();
    // Without geometry, the last pose and bounds stay as they were.
    if (!geometry) return;
    pose = toBullet(center, object.rotation());
    bounds = boundsOf(*geometry, pose);
}

}  // namespace zel::physics
