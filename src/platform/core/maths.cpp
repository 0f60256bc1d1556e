/*
 * Supplies the interpolation, angle and rotation helpers of the platform. Angles are in degrees at
 * the interface and turned into radians only for the library calls. The helpers lean on
 * `normalized` giving a zero vector for a length near zero, which they test for to answer with a
 * harmless default such as `noRotation`. Heading 0 points along +z and heading 90 along +x.
 */
#include "platform/maths.h"

#include <algorithm>
#include <cmath>

namespace zel {
namespace {

constexpr float tiny = 1e-6f;

template <class V>
V dampTowards(V from, V to, V& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return from;
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const V offset = from - to;
    const V drift = (velocity + offset * stiffness) * deltaTime;
    const V next = to + (offset + drift) * decay;
    velocity = (velocity - drift * stiffness) * decay;
    // A negative product means that the target lies between the old and the new place. The value
    // then stops on the target with no velocity left to carry it past.
    const bool overshoots = glm::dot(offset, next - to) < 0;
    if (overshoots) velocity = V(0);
    return overshoots ? to : next;
}

Vec3 anyPerpendicular(Vec3 unit) {
    // The helper axis must not be nearly parallel to `unit`, or the cross product would vanish.
    return normalized(cross(std::abs(unit.x) < 0.9f ? axisRight : axisUp, unit));
}

}  // namespace

Color lerp(Color from, Color to, float factor) {
    return {lerp(from.r, to.r, factor), lerp(from.g, to.g, factor), lerp(from.b, to.b, factor),
            lerp(from.a, to.a, factor)};
}

Quat lerp(Quat from, Quat to, float factor) {
    const float share = clamp01(factor);
    // A quaternion and its negative are the same rotation; flipping one when the dot product is
    // negative takes the shorter way round.
    return glm::normalize(from * (1 - share) + (dot(from, to) < 0 ? -to : to) * share);
}

Quat slerp(Quat from, Quat to, float factor) {
    return glm::normalize(glm::slerp(from, to, clamp01(factor)));
}

float lerpAngle(float from, float to, float factor) {
    return from + deltaAngle(from, to) * clamp01(factor);
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    return distance(from, to) <= maxStep ? to : from + normalized(to - from) * maxStep;
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    // The lower bound of `tiny` also keeps equal rotations from dividing by a zero angle.
    return angle <= std::max(maxDegrees, tiny) ? to : slerp(from, to, maxDegrees / angle);
}

float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return dampTowards(from, to, velocity, smoothTime, deltaTime);
}

Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return dampTowards(from, to, velocity, smoothTime, deltaTime);
}

float wrapAngle(float angle) {
    const float wrapped = angle - 360 * std::floor(angle / 360);
    // For an angle just below 0, adding 360 can round to 360 itself, which lies outside the range
    // 0 to below 360.
    return wrapped >= 360 ? 0 : wrapped;
}

float deltaAngle(float from, float to) {
    const float turn = wrapAngle(to - from);
    // The result is the shorter turn: from 350 to 10 gives 20, and from 10 to 350 gives 340 - 360
    // = -20.
    return turn > 180 ? turn - 360 : turn;
}

float angleBetween(Vec3 a, Vec3 b) {
    const Vec3 first = normalized(a), second = normalized(b);
    if (first == Vec3(0) || second == Vec3(0)) return 0;
    // The arc tangent stays accurate near 0 and 180 degrees, where an arc cosine loses precision.
    return degrees(std::atan2(length(cross(first, second)), dot(first, second)));
}

float angleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion holds half the angle, hence the doubling. The absolute value makes opposite
    // signs count as one rotation, so the result is at most 180.
    return degrees(2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Vec2 normalized(Vec2 vector) {
    const float size = length(vector);
    return size > tiny ? vector / size : Vec2(0);
}

Vec3 normalized(Vec3 vector) {
    const float size = length(vector);
    return size > tiny ? vector / size : Vec3(0);
}

bool isFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

Vec3 headingDirection(float heading) {
    return {std::sin(radians(heading)), 0, std::cos(radians(heading))};
}

float headingOf(Vec3 direction) {
    return degrees(std::atan2(direction.x, direction.z));
}

Quat angleAxis(float angle, Vec3 axis) {
    const Vec3 unit = normalized(axis);
    return unit == Vec3(0) ? noRotation : glm::angleAxis(radians(angle), unit);
}

Quat fromYaw(float yaw) {
    return glm::angleAxis(radians(yaw), Vec3(0, 1, 0));
}

Quat fromEuler(Vec3 angles) {
    // Roll is applied first, then pitch, then yaw. `toEuler` takes the rotation apart on the same
    // assumption, so the two must change together.
    return fromYaw(angles.y) * glm::angleAxis(radians(angles.x), Vec3(1, 0, 0)) *
           glm::angleAxis(radians(angles.z), Vec3(0, 0, 1));
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = length(flattened(forward));
    const bool isVertical = level < 1e-4f;  // Yaw and roll are then the same turn.
    const float pitch = degrees(std::atan2(-forward.y, level));
    // When looking straight up or down, `forward` has no heading, so the whole turn is read from
    // `right` and given to yaw.
    const float yaw = isVertical ? degrees(std::atan2(-right.z, right.x)) : headingOf(forward);
    const float roll = isVertical ? 0 : degrees(std::atan2(right.y, up.y));
    // Rounding noise just below 0 must not read back as nearly 360.
    const auto tidy = [](float angle) { return std::abs(angle) < 1e-4f ? 0 : wrapAngle(angle); };
    return {tidy(pitch), tidy(yaw), tidy(roll)};
}

Quat lookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = normalized(direction);
    if (forward == Vec3(0)) return noRotation;
    const Vec3 right = normalized(cross(up, forward));
    // `direction` is parallel to `up`, so no sideways axis follows from them.
    if (right == Vec3(0)) return fromToRotation(axisForward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, cross(forward, right), forward)));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    const Vec3 axis = normalized(cross(normalized(from), normalized(to)));
    const float angle = angleBetween(from, to);
    // Parallel and opposite vectors both lack a cross product; the angle tells them apart.
    // Opposite ones need a half turn, for which any perpendicular axis will do.
    if (axis == Vec3(0)) return angle > 90 ? angleAxis(180, anyPerpendicular(normalized(from))) : noRotation;
    return angleAxis(angle, axis);
}

int roundToInt(float value) {
    constexpr float largest = 2147483520.0f;  // The last float that an int holds.
    // The clamp comes before the cast because converting a float outside the range of int is
    // undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(std::clamp(value, -largest, largest)));
}

}  // namespace zel
