#include "platform/render/gpu/scene_target.h"

namespace zel {
namespace {

constexpr int sampleCount = 4;

constexpr const char* filterVertex = R"(
layout(location = 0) in vec3 aPosition;
void main() { gl_Position = vec4(aPosition, 1.0); }
)";

constexpr const char* filterCommon = R"(
uniform sampler2D uPicture;
uniform vec4 uPixel;

vec3 at(vec2 place) { return texture(uPicture, place).rgb; }
float difference(vec3 a, vec3 b) { return dot(abs(a - b), vec3(0.35, 0.45, 0.2)); }
)";

// Marks edges in the depth buffer. A software rasteriser runs both sides of any branch, but it does skip pixels that
// fail the depth test. The four pixels of a quad each read one corner of the sixteen round them, and compare.
constexpr const char* markFragment = R"(
void main() {
    vec2 outwards = mod(gl_FragCoord.xy, 2.0) - 1.0;
    vec3 change = fwidth(at((gl_FragCoord.xy + outwards) * uPixel.xy));
    gl_FragDepth = step(0.03, difference(change, vec3(0.0)));
}
)";

// A slanted edge is a staircase. A pixel on one looks along its step for both ends, and takes as much of the pixel
// across the edge as the straight line between them would cover.
constexpr const char* blendFragment = R"(
out vec4 oColor;

// Pixels to the end of the step; negative if this side's colour takes over there.
float walk(vec2 seam, vec2 stride, vec3 mixed, vec3 towardsOther) {
    float pixels = 1.0, strayed = 0.0;
    for (; pixels < 12.0; pixels += pixels < 3.0 ? 1.0 : pixels < 7.0 ? 2.0 : 3.0) {
        strayed = dot(at(seam + stride * pixels) - mixed, towardsOther);
        if (abs(strayed) > 0.25) break;
    }
    return (pixels - 0.5) * (strayed > 0.25 ? 1.0 : -1.0);
}

void main() {
    vec2 place = gl_FragCoord.xy * uPixel.xy;
    vec3 own = at(place);
    vec3 upperRight = at(place + uPixel.xy * 0.5), lowerLeft = at(place - uPixel.xy * 0.5);
    vec3 left = at(place - uPixel.xz), right = at(place + uPixel.xz);
    vec3 below = at(place - uPixel.zy), above = at(place + uPixel.zy);
    vec4 steps = vec4(difference(own, left), difference(own, right), difference(own, below), difference(own, above));
    vec3 upperLeft = at(place + uPixel.xy * vec2(-0.5, 0.5)), lowerRight = at(place + uPixel.xy * vec2(0.5, -0.5));
    bool isLevel = difference(upperLeft + upperRight, lowerLeft + lowerRight) + steps.z + steps.w >=
                   difference(upperLeft + lowerLeft, upperRight + lowerRight) + steps.x + steps.y;
    bool isAhead = isLevel ? steps.w > steps.z : steps.y > steps.x;
    vec3 other = isLevel ? (isAhead ? above : below) : (isAhead ? right : left);

    vec2 seam = place + (isLevel ? uPixel.zy : uPixel.xz) * (isAhead ? 0.5 : -0.5);
    vec2 stride = isLevel ? uPixel.xz : uPixel.zy;
    vec3 mixed = (own + other) * 0.5;
    vec3 towardsOther = (other - own) / (dot(other - own, other - own) + 1e-4);
    float back = walk(seam, -stride, mixed, towardsOther), forth = walk(seam, stride, mixed, towardsOther);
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
    // Samples can only be resolved into a target of the same size and format, which the window need not be.
    gl::copy(drawn.framebuffer, size, smoothed.framebuffer, size);
    if (smoothing == Smoothing::edgeFilter) filterEdges();
    gl::copy(smoothed.framebuffer, size, output, outputSize);
    glViewport(0, 0, outputSize.x, outputSize.y);
}

void SceneTarget::filterEdges() {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, drawn.picture);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    runFilter(markEdges, markFragment);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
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
