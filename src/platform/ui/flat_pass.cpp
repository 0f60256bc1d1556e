/*
 * Draws the flats a camera sees, farthest first, so that nearer ones blend over those behind them.
 * Flats listed in the Stage are filtered by layer, opacity and frustum, then sorted along with the
 * matrix each will be drawn by. The painter receives one placement per flat, followed by that
 * flat's own paint calls. Since the painter gathers quads, it must be flushed while the blended GL
 * state set up here is still in force.
 */
#include "platform/ui/flat_pass.h"

#include "platform/render/frustum.h"
#include "platform/ui/flat_painter.h"
#include "platform/ui/stage.h"

namespace zel {
namespace {

struct Layered {
    Stacking stacking;
    std::uint64_t serial;
    const Flat* flat;
    Mat4 matrix;
};

// Takes the camera's rotation in place of the object's, whose own turn is ignored; scaling the
// first three columns applies the object's scale along the turned axes.
Mat4 facing(const Camera& camera, const Object& object) {
    Mat4 matrix = glm::mat4_cast(camera.object().rotation());
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= object.scale()[axis];
    matrix[3] = Vec4(object.position(), 1);
    return matrix;
}

std::vector<Layered> flatsFarToNear(const Camera& camera) {
    const Stage& stage = runSystem<Stage>();
    const Frustum frustum(camera.viewProjection());
    std::vector<Layered> seen;
    for (const Flat* flat : stage.flats) {
        const Object& object = flat->object();
        if (!camera.sees(object.layer()) || flat->color.a * flat->opacity <= 0) continue;
        const Mat4 matrix = flat->billboard ? facing(camera, object) : stage.drawnMatrix(object);
        const Rect bounds = flat->bounds();
        if (!frustum.touches(Extent{Vec3(bounds.min, 0), Vec3(bounds.max, 0)}.transformed(matrix))) continue;
        seen.push_back({Stacking(camera, object, object.position()), flat->serial(), flat, matrix});
    }
    // The serial settles equal stackings, so flats in the same place keep one order from frame to
    // frame.
    std::ranges::sort(seen, {}, [](const Layered& each) { return std::pair(each.stacking, each.serial); });
    return seen;
}

glm::ivec4 scissorOf(const ScrollArea& area, const Mat4& viewProjection, glm::ivec4 viewport) {
    const auto pixel = [&](Vec2 corner) {
        const Vec4 clip = viewProjection * Vec4(area.object().toWorld({corner, 0}), 1);
        return glm::ivec2(
            glm::round(Vec2(viewport) + (Vec2(clip) / clip.w + 1.0f) / 2.0f * Vec2(viewport.z, viewport.w)));
    };
    const glm::ivec2 a = pixel(area.window().min);
    const glm::ivec2 b = pixel(area.window().max);
    // The projection can swap the corners, and GL rejects a negative size: x of 300 and 100 gives
    // a start of 100 and a width of 200.
    return {glm::min(a, b), glm::abs(b - a)};
}

void setBlendedState(bool on) {
    // The offset keeps a mark that lies on the ground from flickering in it.
    for (const GLenum feature : {GL_BLEND, GL_SCISSOR_TEST, GL_POLYGON_OFFSET_FILL})
        (on ? glEnable : glDisable)(feature);
    glPolygonOffset(-1, -2);
    // Colours are already multiplied by their alpha, so the source is added whole; GL_SRC_ALPHA
    // would apply the alpha twice.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Flats leave no depth behind, so the sort alone decides how they cover each other.
    glDepthMask(!on);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace

void drawFlats(const Camera& camera) {
    const std::vector<Layered> flats = flatsFarToNear(camera);
    if (flats.empty()) return;

    glm::ivec4 viewport;
    glGetIntegerv(GL_VIEWPORT, &viewport.x);
    const Mat4 viewProjection = camera.viewProjection();
    setBlendedState(true);
    FlatPainter& painter = runSystem<FlatPainter>();
    painter.begin({viewport.z, viewport.w});
    for (const Layered& each : flats) {
        const Flat& flat = *each.flat;
        const ScrollArea* clipper = runSystem<Stage>().clipperOf(flat.object());
        painter.place({.toClip = viewProjection * each.matrix,
                       .color = flat.color.withAlpha(flat.color.a * flat.opacity),
                       .additive = flat.additive,
                       .testsDepth = camera.orthographicWidth == 0 && !flat.onTop,
                       .scissor = clipper ? scissorOf(*clipper, viewProjection, viewport) : viewport});
        flat.paint(painter);
    }
    painter.flush();
    setBlendedState(false);
}

}  // namespace zel
