/*
 * Maps between screen pixels and interface objects, and works out which of them is on top and how
 * they are drawn. Both directions begin with `cameraOf`, so a pixel is read through the same
 * camera that shows the object. The stage's lists are shared by the whole run, and the free
 * functions reach them through `runSystem<Stage>()`.
 */
#include "platform/ui/stage.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/screen.h"

namespace zel {
namespace {

/// Depths closer than this count as equal, so that rounding in a moved or turned camera cannot reorder them.
constexpr float depthGrain = 0.001f;
constexpr float leastScale = 1e-6f;

}  // namespace

const ScrollArea* Stage::clipperOf(const Object& object) const {
    for (const ScrollArea* area : scrollAreas) {
        if (area->content && object.isWithin(*area->content)) return area;
    }
    return nullptr;
}

// Each scale is applied in world space about the squeezed object's position: with the origin at x
// = 10 and scale 0.5, a point at 14 is drawn at 12. Scales of nested objects multiply.
Mat4 Stage::drawnMatrix(const Object& object) const {
    Mat4 matrix = object.matrix();
    for (const Squeeze& squeeze : squeezes) {
        if (!squeeze.object || !object.isWithin(*squeeze.object)) continue;
        const Vec3 origin = squeeze.object->position();
        matrix = glm::translate(glm::scale(glm::translate(Mat4{1}, origin), Vec3{squeeze.scale}), -origin) * matrix;
    }
    return matrix;
}

// Depth along the camera's view is counted in grains and negated, so that nearer compares greater:
// 2 units ahead gives -2000, 3 units -3000. The serial decides only when priority and nearness
// tie.
Stacking::Stacking(const Camera& camera, const Object& object, Vec3 point)
    : cameraPriority(camera.priority),
      nearness(-std::lround(dot(point - camera.position(), camera.object().forward()) / depthGrain)),
      objectSerial(object.serial()) {}

std::optional<Vec2> pointOnPlane(const Object& object, Vec2 pixel, float z) {
    const Ref<Camera> camera = ui::cameraOf(object);
    const Vec3 scale = object.scale();
    if (!camera || std::min(std::abs(scale.x), std::abs(scale.y)) < leastScale) return std::nullopt;

    // Undoes position and rotation but not scale, which is why the plane is sought at `z *
    // scale.z` and the result divided by the scale.
    const auto rayPoint = [&](float depth) {
        return glm::inverse(object.rotation()) * (camera->screenToWorld({pixel, depth}) - object.position());
    };
    const Vec3 from = rayPoint(camera->nearClip);
    const Vec3 to = rayPoint(camera->farClip);
    const float share = (z * scale.z - from.z) / (to.z - from.z);
    // A ray parallel to the plane divides by zero. Written as a negation, the test turns away NaN
    // as well as infinity.
    if (!(share >= 0 && share <= 1)) return std::nullopt;
    return Vec2(lerp(from, to, share)) / Vec2(scale);
}

Vec2 halfView(const Camera& camera) {
    // At least one pixel each way, so that an empty window cannot cause a division by zero.
    const Vec2 pixels = glm::max(screen::size(), 1);
    return Vec2{1, pixels.y / pixels.x} * camera.orthographicWidth / 2.0f;
}

Ref<Camera> ui::cameraOf(const Object& object) {
    const std::vector<const Camera*> cameras = Camera::all();
    // Goes backwards, so the last camera in the list that sees the layer wins.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if ((*camera)->sees(object.layer())) return (*camera)->get<Camera>();
    }
    return {};
}

void ui::noteUnansweredClick(std::string why) {
    runSystem<Stage>().unansweredClicks.push_back(std::move(why));
}

std::size_t ui::unansweredClickCount() {
    return runSystem<Stage>().unansweredClicks.size();
}

std::string ui::lastUnansweredClick() {
    const std::vector<std::string>& all = runSystem<Stage>().unansweredClicks;
    return all.empty() ? "" : all.back();
}

std::optional<Vec2> ui::pixelOf(const Object& object) {
    const Ref<Camera> camera = cameraOf(object);
    if (!camera) return std::nullopt;
    const Ref<BoxCollider> box = object.get<BoxCollider>();
    const Vec3 pixel = camera->worldToScreen(box ? object.toWorld(box->center()) : object.position());
    const bool inRange = pixel.z >= camera->nearClip && pixel.z <= camera->farClip;
    return inRange && Rect{Vec2{0}, Vec2(screen::size())}.contains(pixel) ? std::optional<Vec2>(pixel) : std::nullopt;
}

}  // namespace zel
