#include "platform/animation/playback.h"

#include <algorithm>

namespace zel::animation {
namespace {

/// Frame times do not add up exactly; without this slack a clip or a fade of whole frames could run one frame over.
constexpr float slack = 1e-5f;

bool isOdd(double pass) {
    return std::fmod(pass, 2) != 0;
}

}  // namespace

float Playback::phase() const {
    if (wrap == WrapMode::once || wrap == WrapMode::clampForever) return clamp01(passes());
    const double pass = std::floor(passesPlayed);
    const auto within = static_cast<float>(passesPlayed - pass);
    return wrap == WrapMode::pingPong && isOdd(pass) ? 1 - within : within;
}

float Playback::weight() const {
    if (fadeElapsed + slack >= fadeSeconds) return goalWeight;
    // Quick at first, so that a blow shows in time even under a long fade.
    const float progress = fadeElapsed / fadeSeconds;
    return lerp(startWeight, goalWeight, progress * (2 - progress));
}

bool Playback::isPastEnd() const {
    return wrap == WrapMode::once && (passesPlayed + slack >= 1 || passesPlayed < 0);
}

bool Playback::isFinished() const {
    return isPastEnd() || (goalWeight == 0 && weight() == 0);
}

bool Playback::covers(const Object& node) const {
    return maskRoots.empty() ||
           std::ranges::any_of(maskRoots, [&](auto& root) { return root && node.isWithin(*root); });
}

void Playback::fadeIn(float seconds) {
    playing = true;
    fadeTo(1, seconds);
}

void Playback::fadeOut(float seconds) {
    fadeTo(0, seconds);
    if (weight() == 0) stop();
}

void Playback::fadeTo(float goal, float seconds) {
    // Asking again must not draw out a fade that is under way.
    if (goal == goalWeight && seconds >= fadeSeconds - fadeElapsed) return;
    startWeight = weight();
    goalWeight = goal;
    fadeSeconds = seconds;
    fadeElapsed = 0;
}

void Playback::stop() {
    playing = hasMoved = false;
    passesPlayed = 0;
    startWeight = goalWeight = fadeSeconds = fadeElapsed = 0;
}

void Playback::advance(float seconds, std::vector<const ClipEvent*>& events) {
    fadeElapsed += seconds;
    const double from = passesPlayed;
    passesPlayed += static_cast<double>(seconds * speed) / clip->length;
    if (isPastEnd() && passesPlayed > 0) passesPlayed = std::max(passesPlayed, 1.0);
    if (passesPlayed == from) return;
    collectEvents(from, passesPlayed, events);
    hasMoved = true;
}

void Playback::collectEvents(double from, double to, std::vector<const ClipEvent*>& events) const {
    if (clip->events.empty()) return;
    const auto [low, high] = std::minmax(from, to);
    const bool repeats = wrap == WrapMode::loop || wrap == WrapMode::pingPong;
    const double lastPass = repeats ? std::floor(high) : 0;
    for (double pass = repeats ? std::floor(low) : 0; pass <= lastPass; ++pass) {
        const bool isBackwards = wrap == WrapMode::pingPong && isOdd(pass);
        for (const ClipEvent& event : clip->events) {
            const double moment = pass + (isBackwards ? 1 - event.phase : event.phase);
            // The moment that the last frame ended on has had its turn.
            if (moment >= low && moment <= high && (moment != from || !hasMoved)) events.push_back(&event);
        }
    }
}

}  // namespace zel::animation
