#pragma once

// Metres and degrees. Y is up, +Z forward, +X right.
// Heading h points along (sin h, 0, cos h); positive pitch looks down.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

using glm::cross;
using glm::degrees;
using glm::distance;
using glm::dot;
using glm::length;
using glm::radians;

inline const Vec3 axisRight{1, 0, 0};
inline const Vec3 axisUp{0, 1, 0};
inline const Vec3 axisForward{0, 0, 1};
inline const Quat noRotation{1, 0, 0, 0};

/// sRGB, 0..1, alpha not premultiplied. Content writes "#rrggbb", "#rrggbbaa" or a list of three or four numbers.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

inline float clamp01(float value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

// Every lerp clamps its factor to 0..1.
inline float lerp(float from, float to, float factor) {
    return from + (to - from) * clamp01(factor);
}
inline Vec2 lerp(Vec2 from, Vec2 to, float factor) {
    return from + (to - from) * clamp01(factor);
}
inline Vec3 lerp(Vec3 from, Vec3 to, float factor) {
    return from + (to - from) * clamp01(factor);
}
Color lerp(Color from, Color to, float factor);
Quat lerp(Quat from, Quat to, float factor);
Quat slerp(Quat from, Quat to, float factor);
/// Turns the short way round.
float lerpAngle(float from, float to, float factor);

float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);

/// A critically damped spring that reaches `to` in about `smoothTime`. The caller keeps `velocity` between calls.
float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

/// The angle brought into 0..360.
float wrapAngle(float angle);
/// The shortest signed turn, -180..180.
float deltaAngle(float from, float to);
/// 0..180; 0 if either vector is zero.
float angleBetween(Vec3 a, Vec3 b);
float angleBetween(Quat a, Quat b);

/// Unit length, or zero for a zero vector.
Vec2 normalized(Vec2 vector);
Vec3 normalized(Vec3 vector);
/// The vector without its height.
inline Vec3 flattened(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
bool isFinite(Vec3 vector);

Vec3 headingDirection(float heading);
/// -180..180.
float headingOf(Vec3 direction);

/// (pitch, yaw, roll): roll is applied first, then pitch, then yaw.
Quat fromEuler(Vec3 angles);
/// Each angle in 0..360.
Vec3 toEuler(Quat rotation);
Quat angleAxis(float angle, Vec3 axis);
Quat fromYaw(float yaw);
/// The rotation that points +Z along `direction`; no rotation for a zero direction.
Quat lookRotation(Vec3 direction, Vec3 up = axisUp);
Quat fromToRotation(Vec3 from, Vec3 to);

/// To the nearest whole number, halves to even.
int roundToInt(float value);

}  // namespace zel
