/*
 * Draws depth as the sun sees it into two layers: `scenery`, which holds scenery alone, and
 * `whole`, which adds the movers and is the one sampled. When `update` finds `scenery` out of
 * date, `aim` sets the matrix that the later steps share and `drawScenery` refills both layers.
 * `drawMovers` notes the rectangles it touched in `patches`, and the next `update` has
 * `restorePatches` wipe them before it draws the movers anew.
 */
#include "platform/render/gpu/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/gpu/shaders.h"

namespace zel {
namespace {

constexpr int mapPixels = 2048;
constexpr glm::ivec2 mapSize{mapPixels};
constexpr float outdoorRadius = 44;
constexpr float closeRadius = 26;
constexpr float leadShare = 0.19f;   ///< Of the radius: how far ahead of the camera the map is centred.
constexpr float strayShare = 0.25f;  ///< Of the radius: how far the camera may stray before the map follows.
constexpr float headroomShare = 0.1f;
constexpr float depthPerRadius = 3;
constexpr float moverReachShare = 0.1f;  ///< Of the view's `detailReach`: shadows are given up sooner than bodies.
constexpr float longestShadowShare = 3;
constexpr float patchMargin = 3;  ///< Texels.

// Takes 0..1 of the map to whole texels, kept inside it: 0.5 with a shift of -3 gives 1021, and
// 0.001 gives 0 instead of a negative texel.
glm::ivec2 texelAt(Vec2 place, float shift) {
    return glm::clamp(place * Vec2(mapSize) + shift, Vec2{0}, Vec2(mapSize));
}

/// The box, grown to hold the shadow that it throws on level ground.
Extent withShadow(Extent extent, Vec3 towardsSun) {
    // The ray meets level ground after height / `towardsSun.y`: a box 2 m high under a sun at y =
    // 0.5 is moved by 4 m. At y = 0.2 the factor of 5 is cut to 3. The floor of 0.01 prevents a
    // division by zero and covers a sun below the horizon.
    const Vec3 fall = -towardsSun * extent.size().y * std::min(longestShadowShare, 1 / std::max(towardsSun.y, 0.01f));
    extent.include(Extent{extent.low + fall, extent.high + fall});
    return extent;
}

}  // namespace

ShadowMap::ShadowMap() {
    for (const Layer* layer : {&scenery, &whole}) {
        gl::allocate(layer->texture, GL_DEPTH_COMPONENT16, mapSize, layer == &whole ? GL_LINEAR : GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, layer->framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, layer->texture, 0);
    }
    // Applies to the texture still bound, so `whole` must come last in the loop. `scenery` is only
    // copied from and needs no comparison.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
}

ShadowMap::Coverage ShadowMap::around(const View& view, const DrawList& list) {
    const float radius = view.light.indoors || list.sceneryStamp == 0 ? closeRadius : outdoorRadius;
    return {view.eye + view.rotation * axisForward * radius * leadShare, radius};
}

void ShadowMap::update(const DrawList& list, const View& view, Coverage wanted) {
    const std::uint64_t stamp = view.light.indoors ? 0 : list.sceneryStamp;
    // With a radius of 44 m the centre may move 11 m before the scenery is drawn again.
    const bool hasStrayed = distance(wanted.centre, covered.centre) > wanted.radius * strayShare;

    glViewport(0, 0, mapPixels, mapPixels);
    glActiveTexture(GL_TEXTURE0 + shaders::shadowUnit);
    // The map must not be bound for sampling while it is drawn into.
    glBindTexture(GL_TEXTURE_2D, 0);
    // Pushes the stored depths away from the sun, so that lit faces do not shade themselves.
    glPolygonOffset(1.5f, 3);
    if (hasStrayed || wanted.radius != covered.radius || stamp != sceneryStamp ||
        view.light.towardsSun() != sunDirection) {
        sceneryStamp = stamp;
        aim(wanted, view.light.towardsSun());
        drawScenery(list, view.light.indoors);
    }
    restorePatches();
    drawMovers(list, view);
    glBindTexture(GL_TEXTURE_2D, whole.texture);
    glActiveTexture(GL_TEXTURE0);
}

void ShadowMap::aim(Coverage wanted, Vec3 towardsSun) {
    covered = wanted;
    sunDirection = towardsSun;
    const Mat4 toSun = glm::mat4_cast(glm::inverse(lookRotation(-towardsSun)));
    // A low sun sees the ground foreshortened, so fewer metres of the map's height cover it.
    const Vec3 half = Vec3{1, std::min(1.0f, std::abs(towardsSun.y) + headroomShare), depthPerRadius} * wanted.radius;
    // In whole texels, so that no shadow's edge changes when the map moves.
    const Vec3 texel = half * (2.0f / mapPixels);
    // With a radius of 44 m a texel is 0.043 m wide, so a centre at 1 m snaps to 23 texels, 0.988
    // m.
    const Vec3 centre = glm::round(Vec3(toSun * Vec4(wanted.centre, 1)) / texel) * texel;
    const Vec3 low = centre - half;
    const Vec3 high = centre + half;
    viewProjection = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * toSun;
}

void ShadowMap::drawScenery(const DrawList& list, bool isIndoors) {
    glBindFramebuffer(GL_FRAMEBUFFER, scenery.framebuffer);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both sides, since walls and roofs often have only the one that the player sees.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    gl::Program& program = shaders::solid({.depthOnly = true});
    program.set("uViewProjection", viewProjection);
    const Frustum frustum(viewProjection);
    for (const Solid& solid : list.solids) {
        if (!isIndoors && solid.scenery && solid.castsShadow && frustum.touches(solid.extent)) solid.draw(program);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Overwrites the movers in `whole` too, so the old patches, measured with the former matrix,
    // have nothing left to restore.
    gl::copy(scenery.framebuffer, mapSize, whole.framebuffer, mapSize, GL_DEPTH_BUFFER_BIT);
    patches.clear();
}

void ShadowMap::restorePatches() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scenery.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, whole.framebuffer);
    for (const Patch& patch : std::exchange(patches, {})) {
        glBlitFramebuffer(patch.low.x, patch.low.y, patch.high.x, patch.high.y, patch.low.x, patch.low.y, patch.high.x,
                          patch.high.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
}

void ShadowMap::drawMovers(const DrawList& list, const View& view) {
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    gl::Program& program = shaders::solid({.bones = true, .depthOnly = true});
    program.set("uViewProjection", viewProjection);
    const Frustum ofSun(viewProjection);
    const Frustum ofEye = view.frustum();
    for (const Solid& solid : list.solids) {
        if (!solid.model || !solid.castsShadow || !view.sees(solid.layer)) continue;
        // Grows with the body's size; a reach of 0 means no limit.
        const float reach = view.detailReach * moverReachShare * length(solid.extent.size());
        if (reach > 0 && solid.extent.distanceTo(view.eye) > reach) continue;
        // The eye is tested against the box with its shadow, as a body out of view can still throw
        // one into it.
        if (!ofSun.touches(solid.extent) || !ofEye.touches(withShadow(solid.extent, sunDirection))) continue;
        solid.draw(program);

        const Extent inMap = solid.extent.transformed(toTexture());
        patches.push_back({texelAt(inMap.low, -patchMargin), texelAt(inMap.high, patchMargin)});
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

Mat4 ShadowMap::toTexture() const {
    // Halves and shifts the clip range: -1 becomes 0, and 1 stays 1.
    return poseMatrix(Vec3{0.5f}, noRotation, Vec3{0.5f}) * viewProjection;
}

float ShadowMap::texelMetres() const {
    return covered.radius * 2 / mapPixels;
}

}  // namespace zel
