/*
 * Puts whole pictures together from the gathered draw list: the game's cameras, an overview from
 * above, or a rehearsal with samples. Each goes through `beginScene`, which binds and clears the
 * scene target, then `drawView`, which expects it bound, then `copyTo`, which brings the result to
 * the output. Only when no camera shows solids does `drawCameras` skip all that and clear the
 * output itself. The scene target, shadow map and offscreen target are kept from one picture to
 * the next, and the two picture targets are remade when their size or kind no longer fits.
 */
#include "platform/render/gpu/painter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/gpu/effect_pass.h"
#include "platform/render/gpu/samples.h"
#include "platform/render/gpu/sky.h"
#include "platform/render/gpu/solid_pass.h"
#include "platform/render/live.h"
#include "platform/screen.h"
#include "platform/ui/flat_pass.h"
#include "platform/window.h"

namespace zel {
namespace {

constexpr Color emptyScreen{0.05f, 0.06f, 0.08f};

/// Only the edge filter marks pixels in the depth of what it writes to.
bool needsOutputDepth() {
    return SceneTarget::bestSmoothing() == SceneTarget::Smoothing::edgeFilter;
}

bool isFlat(const Camera* camera) {
    return camera->orthographicWidth > 0;
}

bool fillsScreen(const Camera* camera) {
    return !isFlat(camera) && !camera->isOverlay;
}

// A perspective camera counts even with nothing in view. A flat one counts only if a solid,
// particles or a line on its layers touches its frustum.
bool showsMoreThanFlats(const Camera* camera, const DrawList& list) {
    if (!isFlat(camera)) return true;
    const Frustum frustum(camera->viewProjection());
    const auto isSolidSeen = [&](const Solid& solid) {
        return camera->sees(solid.layer) && frustum.touches(solid.extent);
    };
    const auto isSeen = [&](const Renderer* each) {
        return camera->sees(each->object().layer()) && frustum.touches(each->extent());
    };
    return std::ranges::any_of(list.solids, isSolidSeen) || std::ranges::any_of(Live<Particles>::all(), isSeen) ||
           std::ranges::any_of(Live<Line>::all(), isSeen);
}

/// Without those that a later one paints over.
std::vector<const Camera*> camerasThatShow() {
    std::vector<const Camera*> cameras = Camera::all();
    const auto lastFull = std::find_if(cameras.rbegin(), cameras.rend(), fillsScreen);
    // `base()` lies one past the camera found, so `prev` steps back onto it and it survives. Of
    // full, flat, full, overlay, the search finds the third, and the first two go.
    if (lastFull != cameras.rend()) cameras.erase(cameras.begin(), std::prev(lastFull.base()));
    return cameras;
}

void clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Prefers built scenery, so that a wide backdrop does not shrink the level in the picture. Failing
// that it takes all but the interface, and failing that a small cube, so the result is never
// empty.
Extent levelExtent(const DrawList& list) {
    Extent built;
    Extent everything;
    for (const Solid& solid : list.solids) {
        if (solid.layer != layers::interface) everything.include(solid.extent);
        if (solid.scenery && !solid.scenery->isBackdrop) built.include(solid.extent);
    }
    if (!built.isEmpty()) return built;
    return everything.isEmpty() ? Extent{Vec3{-1}, Vec3{1}} : everything;
}

View fromAbove(const Extent& area, Vec2 half, float ceiling) {
    constexpr float depth = 500;
    View view{.eye = {area.centre().x, ceiling, area.centre().z}, .rotation = angleAxis(90, axisRight)};
    // The near plane is at the eye, so whatever rises above the ceiling is cut away, as is
    // anything more than 500 below it.
    view.viewProjection = glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, 0.0f, depth) *
                          glm::inverse(poseMatrix(view.eye, view.rotation));
    view.layerMask = ~maskOf(layers::interface);
    view.light = {.sunElevation = 55, .showsSky = false, .haze = 0, .indoors = render::lighting().indoors};
    view.hasShadows = true;
    return view;
}

}  // namespace

Painter& Painter::current() {
    Window::requireContext();
    return runSystem<Painter>();
}

int Painter::drawCameras(GLuint output, float sceneScale) {
    const DrawList list = DrawList::gather();
    const std::vector<const Camera*> cameras = camerasThatShow();
    // The first camera after the last that shows solids. If only the first and third of four do,
    // this points at the fourth: three go through the scene target, flats among them, and one
    // straight onto the output.
    const auto interface = std::find_if(cameras.rbegin(), cameras.rend(), [&](const Camera* camera) {
                               return showsMoreThanFlats(camera, list);
                           }).base();

    int triangleCount = 0;
    if (interface == cameras.begin()) {
        glBindFramebuffer(GL_FRAMEBUFFER, output);
        glViewport(0, 0, screen::size().x, screen::size().y);
        clear(emptyScreen);
    } else {
        const Color background = fillsScreen(cameras.front()) ? render::lighting().fog : emptyScreen;
        if (std::any_of(cameras.begin(), interface, isFlat)) {
            // Some of the interface is among the solids, and must stay sharp.
            beginScene(screen::size(), SceneTarget::Smoothing::samples, background);
        } else {
            // At a scale of 0.5, a screen of 1280 by 720 is drawn at 640 by 360. The lower bound
            // of 1 keeps a tiny screen from asking for an empty target.
            beginScene(glm::max(glm::ivec2(Vec2(screen::size()) * sceneScale), 1), SceneTarget::bestSmoothing(),
                       background);
        }
        for (const Camera* camera : std::span(cameras.begin(), interface)) {
            // A later camera lies over the earlier ones, whatever their depth. For the first,
            // `beginScene` has cleared already.
            if (camera != cameras.front()) glClear(GL_DEPTH_BUFFER_BIT);
            const View view = View::through(*camera);
            triangleCount += drawView(list, view, ShadowMap::around(view, list));
            drawFlats(*camera);
        }
        // Leaves the output bound with a viewport of the screen's size, which the flats below rely
        // on.
        scene->copyTo(output, screen::size());
    }
    for (const Camera* camera : std::span(interface, cameras.end())) drawFlats(*camera);
    return triangleCount;
}

void Painter::drawOverview(GLuint output, const Overview& overview) {
    const DrawList list = DrawList::gather();
    const Extent level = levelExtent(list);
    const Extent area = overview.area.isEmpty() ? level : overview.area;
    const Vec2 pixels = screen::size();
    // The tighter side decides, so the whole area fits. An area of 100 by 40 on 1000 by 500 pixels
    // gives max(0.1, 0.08) = 0.1, and the view spans 100 by 50. The last term keeps an area
    // without width from flattening the projection.
    const float metresPerPixel = std::max({area.size().x / pixels.x, area.size().z / pixels.y, 0.001f});
    const Vec2 half = pixels * metresPerPixel / 2.0f;
    const View view = fromAbove(area, half, overview.ceiling.value_or(level.high.y + 10));

    beginScene(screen::size(), SceneTarget::Smoothing::samples, emptyScreen);
    drawView(list, view, {area.centre(), length(half) * 1.15f});
    for (const Overview::Stroke& stroke : overview.strokes) {
        const auto inView = [&](Vec3 point) { return Vec3{point.x, view.eye.y - 1, point.z}; };
        // Half the stroke's width in the world: 4 pixels at 0.1 metres each reach 0.2 to either
        // side.
        const Vec3 side =
            normalized(cross(flattened(stroke.to - stroke.from), axisUp)) * stroke.pixels * metresPerPixel / 2.0f;
        triangles.addRibbon(inView(stroke.from), inView(stroke.to), side, {rgbOf(stroke.color), 1});
    }
    // Strokes lie over everything, even what stands higher than they do.
    glDisable(GL_DEPTH_TEST);
    triangles.flush(shaders::unlit(), view.viewProjection);
    scene->copyTo(output, screen::size());
}

void Painter::rehearse() {
    constexpr glm::ivec2 size{16};
    const Samples samples;
    const View view{.light = {.lampStrength = 1}, .hasShadows = true, .keepsInSight = axisForward};
    beginScene(size, SceneTarget::bestSmoothing(), emptyScreen);
    // Each lamp count compiles to programs of its own. Drawing them here leaves them in the cache
    // of `shaders::solid`, so that later drawing finds them built.
    for (int lamps = 0; lamps <= shaders::mostLamps(); lamps += shaders::lampStep) {
        const DrawList list = samples.litBy(lamps);
        drawView(list, view, ShadowMap::around(view, list));
    }
    // As the window and the offscreen target have, so that the edge filter takes the same way.
    const gl::Target output(size, {.hasDepth = needsOutputDepth()});
    scene->copyTo(output.framebuffer, size);
}

// A change of screen size replaces the target, so the name returned must not be kept across one.
GLuint Painter::offscreen() {
    if (!unseen || unseen->size != screen::size()) {
        unseen.emplace(screen::size(), gl::Target::Format{.hasDepth = needsOutputDepth()});
    }
    return unseen->framebuffer;
}

void Painter::beginScene(glm::ivec2 size, SceneTarget::Smoothing smoothing, Color background) {
    if (!scene || scene->size != size || scene->smoothing != smoothing) scene.emplace(size, smoothing);
    scene->bind();
    clear(background);
}

int Painter::drawView(const DrawList& list, const View& view, ShadowMap::Coverage coverage) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Without a caster the shadow pass is skipped, and the solids get no shadow map.
    const bool hasShadows = view.hasShadows && std::ranges::any_of(list.solids, &Solid::castsShadow);
    if (hasShadows) {
        if (!shadows) shadows.emplace();
        shadows->update(list, view, coverage);
        // The shadow map is drawn into a target of its own, so the scene's framebuffer and
        // viewport have to be set again.
        scene->bind();
    }
    SolidPass solids(list, view, hasShadows ? &*shadows : nullptr);
    solids.drawOpaque();

    glEnable(GL_BLEND);
    // From here on, things are hidden by the solids but do not hide one another.
    glDepthMask(GL_FALSE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    int triangleCount = drawSky(triangles, view);
    // These colours are not premultiplied. Alpha has its own factors so that an opaque picture
    // stays opaque: at 0.5 it becomes 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    solids.drawTranslucent();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    triangleCount += drawEffects(triangles, view);

    // `glClear` obeys this mask, so the depth of the next camera or picture would otherwise not be
    // cleared.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    return triangleCount + solids.triangleCount();
}

}  // namespace zel
