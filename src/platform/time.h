#pragma once

#include <chrono>
#include <cstdint>

namespace zel::time {

constexpr int framesPerSecond = 30;
constexpr int stepsPerSecond = 50;
constexpr float frameSeconds = 1.0f / framesPerSecond;
constexpr float stepSeconds = 1.0f / stepsPerSecond;

/// Scaled seconds of this frame; `stepSeconds` inside steps and trigger events.
float delta();
/// Scaled seconds since the run began.
float now();
float unscaledNow();
/// Scaled seconds since the current scene was loaded.
float sinceSceneLoad();
std::int64_t frameCount();
/// Frames that were given a picture. A slow machine leaves some undrawn, and a run without a window draws none.
std::int64_t drawnFrameCount();
/// Seconds of real time, for measuring the machine; only differences mean anything. With an injected wall clock they
/// are the frames' own time, so that a run stays the same.
double realSeconds();

float scale();
void setScale(float scale);

using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;
/// The local date and time: the machine's, or the one injected through `RunOptions::clock`.
LocalTime wallClock();

}  // namespace zel::time

namespace zel {

/// Whole physics steps in a duration, rounded down.
constexpr int stepsIn(float seconds) {
    return static_cast<int>(seconds * time::stepsPerSecond);
}

}  // namespace zel
