/*
 * Puts an object at a point of its camera's view, and does so again when the screen's size
 * changes. The check runs every frame, but returns at once while the size is the one last placed
 * for.
 */
#include "platform/screen.h"
#include "platform/ui/stage.h"

namespace zel {

void Anchor::describe(Type<Anchor>& type) {
    type.field("to", &Anchor::to);
    type.field("offset", &Anchor::offset);
}

void Anchor::onEnable() {
    place();
}

void Anchor::onStart() {
    place();
}

void Anchor::onFrame() {
    place();
}

void Anchor::place() {
    if (placedFor == screen::size()) return;
    const Ref<Camera> camera = ui::cameraOf(object());
    if (!camera) return;

    Vec3 point{directionOf(to) * halfView(*camera) + offset, 0};
    const Ref<Object> parent = object().parent();
    // A child of the camera can use the point as it is.
    if (parent.get() != &camera->object()) {
        point = camera->position() + camera->object().rotation() * point;
        if (parent) point = parent->toLocal(point);
    }
    if (!isFinite(point)) return;
    object().setLocalPosition({point.x, point.y, object().localPosition().z});
    // Noted only on success, so a missing camera or a point that is not finite is tried again next
    // frame.
    placedFor = screen::size();
}

}  // namespace zel
