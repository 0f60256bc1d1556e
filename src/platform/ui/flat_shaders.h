#pragma once

namespace zel::flat_shaders {

// Every colour is premultiplied.

constexpr const char* vertex = R"(
layout(location = 0) in vec4 inClip;
layout(location = 1) in vec2 inPoint;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inRim;
layout(location = 4) in vec4 inShape;
layout(location = 5) in float inSoftness;
out vec2 point;
out vec4 color;
flat out vec4 rim;
flat out vec4 shape;
flat out float softness;
void main() {
    gl_Position = inClip;
    point = inPoint;
    color = inColor;
    rim = inRim;
    shape = inShape;
    softness = inSoftness;
})";

constexpr const char* plain = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

constexpr const char* icon = R"(
uniform sampler2D image;
in vec2 point;
in vec4 color;
out vec4 result;
void main() { result = texture(image, point) * color; })";

/// `point` is from the centre; `shape` is half the size, the corner radius and the border's width.
constexpr const char* panel = R"(
in vec2 point;
in vec4 color;
flat in vec4 rim;
flat in vec4 shape;
flat in float softness;
out vec4 result;
void main() {
    vec2 beyond = abs(point) - shape.xy + shape.z;
    vec2 corner = max(beyond, 0.0);
    float outside = length(corner) + min(max(beyond.x, beyond.y), 0.0) - shape.z;
    vec2 normal = corner != vec2(0.0) ? normalize(corner) : step(beyond.yx, beyond);
    float pixel = length(normal * fwidth(point));
    float cover = clamp(0.5 - outside / pixel, 0.0, 1.0);
    if (softness > 0.0) cover = smoothstep(0.0, softness, -outside);
    float onRim = shape.w > 0.0 ? clamp(0.5 + (outside + shape.w) / pixel, 0.0, 1.0) : 0.0;
    result = (rim * onRim + color * (1.0 - rim.a * onRim)) * cover;
})";

/// `shape` is the field's value at the edge, and the distance in the texture over which it falls by 1.
constexpr const char* glyph = R"(
uniform sampler2D image;
in vec2 point;
in vec4 color;
flat in vec4 shape;
out vec4 result;
void main() {
    float pixel = 0.5 * (length(dFdx(point)) + length(dFdy(point)));
    float inside = (texture(image, point).r - shape.x) * shape.y / pixel;
    result = color * clamp(0.55 + inside, 0.0, 1.0);
})";

}  // namespace zel::flat_shaders
