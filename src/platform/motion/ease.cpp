/*
 * Maps a tween's progress, 0..1, to the share of the way covered, along the curve that Ease names.
 * The helpers are "in" curves, "out" curves or mirrors of them, and eased picks among them.
 */
#include <numbers>

#include "platform/tween.h"

namespace zel {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float exponentialIn(float t) {
    constexpr float doublings = 10;
    // Shifted and scaled to run from exactly 0 to 1; halfway it is 31 / 1023, about 0.03.
    return (std::exp2(doublings * t) - 1) / (std::exp2(doublings) - 1);
}

/// A damped swing that overshoots by about a tenth.
float spring(float t) {
    constexpr float damping = 5.5f;
    return 1 - std::exp(-damping * t) * std::cos(2.5f * pi * t);
}

/// A dropped ball: one fall, then three hops, each half as long as the last.
float bounceOut(float t) {
    // The fall lasts 1 and the hops 1, 0.5 and 0.25, together 2.75. For t = 0.8, time is 2.2, then
    // 1.2 after the fall and 0.2 into the second hop: 1 - 0.2 * 0.3 = 0.94.
    float time = t * 2.75f;
    if (time < 1) return time * time;
    time -= 1;
    float hop = 1;
    for (; time > hop && hop > 0.25f; hop /= 2) time -= hop;
    return 1 - time * (hop - time);
}

float bounceIn(float t) {
    return 1 - bounceOut(1 - t);
}

float inThenOut(float (*in)(float), float t) {
    // Both halves meet at 0.5, provided that in(1) is 1.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float eased(Ease ease, float progress) {
    const float t = clamp01(progress);
    if (t == 0 || t == 1) return t;
    switch (ease) {
        case Ease::linear: break;
        case Ease::spring: return spring(t);
        case Ease::easeInQuad: return t * t;
        case Ease::easeInExpo: return exponentialIn(t);
        case Ease::easeOutExpo: return 1 - exponentialIn(1 - t);
        case Ease::easeInOutExpo: return inThenOut(exponentialIn, t);
        case Ease::easeInOutSine: return (1 - std::cos(pi * t)) / 2;
        case Ease::easeOutBounce: return bounceOut(t);
        case Ease::easeInOutBounce: return inThenOut(bounceIn, t);
    }
    return t;
}

}  // namespace zel
