/*
 * Turns a camera's pose and lens fields into a view-projection matrix and converts points between
 * world and screen. The matrix and both conversions share one calculation of the half view, so a
 * picked point lands where it was drawn. Cameras join a live list while enabled; the main camera
 * and the order by priority are read from that list.
 */
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render.h"
#include "platform/render/live.h"
#include "platform/screen.h"

namespace zel {
namespace {

Vec2 screenSize() {
    // At least one pixel each way, so that the aspect ratio and the divisions by this size stay
    // finite when the window has no area.
    return glm::max(Vec2(screen::size()), Vec2{1});
}

/// Half the width and height of what the camera shows at a distance.
Vec2 halfView(const Camera& camera, float depth) {
    const float aspect = screenSize().x / screenSize().y;
    // Distance plays no part here: a width of 10 at an aspect of 2 gives halves of 5 and 2.5.
    if (camera.orthographicWidth > 0) return Vec2{1, 1 / aspect} * camera.orthographicWidth / 2.0f;
    // The field of view is vertical: 90 degrees at depth 2 gives a half height of tan 45 * 2 = 2.
    // The clamp keeps the tangent positive and finite.
    return Vec2{aspect, 1} * std::tan(radians(glm::clamp(camera.fieldOfView, 1.0f, 179.0f)) / 2) * depth;
}

Mat4 viewOf(const Camera& camera) {
    return glm::inverse(poseMatrix(camera.position(), camera.object().rotation()));
}

}  // namespace

void Camera::describe(Type<Camera>& type) {
    type.field("fieldOfView", &Camera::fieldOfView);
    type.field("nearClip", &Camera::nearClip);
    type.field("farClip", &Camera::farClip);
    type.field("orthographicWidth", &Camera::orthographicWidth);
    type.field("priority", &Camera::priority);
    type.field("isOverlay", &Camera::isOverlay);
    type.field("layerMask", &Camera::layerMask);
}

Ref<Camera> Camera::main() {
    for (const Camera* camera : Live<Camera>::all()) {
        if (camera->object().tag() == "MainCamera") return camera->get<Camera>();
    }
    return {};
}

std::vector<const Camera*> Camera::all() {
    std::vector<const Camera*> cameras = Live<Camera>::all();
    // Stable, so cameras of equal priority keep their order in the live list.
    std::ranges::stable_sort(cameras, {}, &Camera::priority);
    return cameras;
}

Mat4 Camera::viewProjection() const {
    // A frustum is given by its sides at the near plane, hence the half view at that distance.
    const Vec2 half = halfView(*this, nearClip);
    const Mat4 projection = orthographicWidth > 0
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    return projection * viewOf(*this);
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec3 seen = viewOf(*this) * Vec4(point, 1);
    // Behind a perspective camera z is negative and so is the half view, which mirrors the result;
    // callers must check the returned z.
    const Vec2 half = halfView(*this, seen.z);
    // In perspective a point in the camera's own plane has no half view to divide by; it is put at
    // the centre.
    const Vec2 fromCentre = half.x == 0 ? Vec2{0} : Vec2(seen) / half;
    return {(fromCentre + 1.0f) / 2.0f * screenSize(), seen.z};
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    // Undoes worldToScreen: 600 on a width of 800 becomes 0.5. The point's z is the depth along
    // the view, not the distance from the eye.
    const Vec2 fromCentre = Vec2(point) / screenSize() * 2.0f - 1.0f;
    return position() + object().rotation() * Vec3{fromCentre * halfView(*this, point.z), point.z};
}

void Camera::onEnable() {
    Live<Camera>::join(*this);
}

void Camera::onDisable() {
    Live<Camera>::leave(*this);
}

}  // namespace zel
