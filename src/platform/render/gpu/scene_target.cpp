#include "platform/render/gpu/scene_target.h"

namespace zel {
namespace {

constexpr int sampleCount = 4;

constexpr const char* filterVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform vec4 uPixel;
flat out vec2 vPixel;
void main() {
    gl_Position = vec4(aPosition, 1.0);
    vPixel = uPixel.xy;
}
)";

// Only whole texels are read: without a graphics card, a filtered read costs as much as four.
constexpr const char* filterCommon = R"(
uniform sampler2D uPicture;
flat in vec2 vPixel;
out vec4 oColor;

vec3 at(vec2 offset) { return texture(uPicture, (gl_FragCoord.xy + offset) * vPixel).rgb; }
float weight(vec3 change) { return dot(abs(change), vec3(0.35, 0.45, 0.2)); }
)";

// Copies the picture, and marks its edges in the depth buffer. A software rasteriser runs both sides of any branch,
// but it does skip pixels that fail the depth test. Two of a pixel's neighbours are in its own quad, and need no
// reading; the one diagonally outwards lies across both of the quad's borders at this pixel, and so stands for the
// other two. Steps fainter than the mark's threshold, mostly far off in haze, show no staircase worth the cost of
// smoothing.
constexpr const char* markFragment = R"(
void main() {
    vec2 outwards = 4.0 * fract(gl_FragCoord.xy * 0.5) - 2.0;
    vec3 own = at(vec2(0.0));
    vec3 change = fwidth(own) + abs(at(outwards) - own);
    gl_FragDepth = step(0.08, weight(change));
    oColor = vec4(own, 1.0);
}
)";

// A slanted edge is a staircase. A pixel on one looks along its step for both ends, and takes as much of the pixel
// across the edge as the straight line between them would cover.
constexpr const char* blendFragment = R"(
// Pixels to the end of the step; negative if this side's colour takes over there. A longer step is blended as if it
// ended at the walk's last pixel, which does not show, and every pixel on an edge would pay for a longer walk.
float walk(vec2 stride, vec2 across, vec3 sum, vec3 towardsOther) {
    float pixels = 1.0, strayed = 0.0;
    for (; pixels < 10.0; pixels += pixels < 2.0 ? 1.0 : pixels < 4.0 ? 2.0 : 3.0) {
        strayed = dot(at(stride * pixels) + at(stride * pixels + across) - sum, towardsOther);
        if (abs(strayed) > 0.5) break;
    }
    return (pixels - 0.5) * (strayed > 0.5 ? 1.0 : -1.0);
}

void main() {
    vec3 own = at(vec2(0, 0));
    vec3 left = at(vec2(-1, 0)), right = at(vec2(1, 0)), below = at(vec2(0, -1)), above = at(vec2(0, 1));
    vec3 rising = at(vec2(1, 1)) - at(vec2(-1, -1)), falling = at(vec2(1, -1)) - at(vec2(-1, 1));
    vec4 steps = vec4(weight(own - left), weight(own - right), weight(own - below), weight(own - above));
    bool isLevel = weight(2.0 * (above - below) + rising - falling) * 0.25 + steps.z + steps.w >=
                   weight(2.0 * (right - left) + rising + falling) * 0.25 + steps.x + steps.y;
    bool isAhead = isLevel ? steps.w > steps.z : steps.y > steps.x;
    vec3 other = isLevel ? (isAhead ? above : below) : (isAhead ? right : left);

    vec2 stride = isLevel ? vec2(1, 0) : vec2(0, 1);
    vec2 across = isAhead ? stride.yx : -stride.yx;
    vec3 towardsOther = (other - own) / (dot(other - own, other - own) + 1e-4);
    float back = walk(-stride, across, own + other, towardsOther);
    float forth = walk(stride, across, own + other, towardsOther);
    float nearer = abs(back) < abs(forth) ? back : forth;
    float span = abs(back) + abs(forth);
    float cover = nearer > 0.0 ? 0.5 - nearer / span : 0.0;
    // Steps of a pixel or two have no length to measure.
    oColor = vec4(mix(own, other, max(cover, 0.27 - 0.07 * span)), 1.0);
}
)";

}  // namespace

SceneTarget::Smoothing SceneTarget::bestSmoothing() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    for (const std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"}) {
        if (renderer.find(software) != std::string_view::npos) return Smoothing::edgeFilter;
    }
    return Smoothing::samples;
}

SceneTarget::SceneTarget(glm::ivec2 pixels, Smoothing kind)
    : size(pixels),
      smoothing(kind),
      drawn(size, {.samples = kind == Smoothing::samples ? sampleCount : 0, .hasDepth = true}),
      smoothed(size, {.hasDepth = kind == Smoothing::edgeFilter}) {}

void SceneTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawn.framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void SceneTarget::copyTo(GLuint output, glm::ivec2 outputSize) {
    if (smoothing == Smoothing::samples) {
        // Samples can only be resolved into a target of the same size and format, which the window need not be.
        gl::copy(drawn.framebuffer, size, smoothed.framebuffer, size);
        gl::copy(smoothed.framebuffer, size, output, outputSize);
    } else if (outputSize == size && gl::hasDepth(output)) {
        // Each copy of the whole picture stalls the rasteriser, so the filter writes straight into the output.
        filterEdges(output);
    } else {
        filterEdges(smoothed.framebuffer);
        gl::copy(smoothed.framebuffer, size, output, outputSize);
    }
    glViewport(0, 0, outputSize.x, outputSize.y);
}

void SceneTarget::filterEdges(GLuint into) {
    glBindFramebuffer(GL_FRAMEBUFFER, into);
    glViewport(0, 0, size.x, size.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, drawn.picture);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    runFilter(markEdges, markFragment);
    glDepthFunc(GL_LEQUAL);
    runFilter(blendEdges, blendFragment);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void SceneTarget::runFilter(std::optional<gl::Program>& program, const char* source) {
    if (!program) program.emplace(filterVertex, std::string(filterCommon) + source);
    program->use();
    program->set("uPixel", Vec4{1.0f / Vec2(size), 0, 0});
    screenQuad.add({{-1, -1, 0}}, {{1, -1, 0}}, {{1, 1, 0}}, {{-1, 1, 0}});
    screenQuad.flush(*program, Mat4{1});
}

}  // namespace zel
