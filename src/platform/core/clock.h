#pragma once

#include "platform/run.h"

namespace zel {

/// The run's time. Sums are doubles so that hours of play do not blur single steps.
struct Clock : System {
    double scaledSeconds = 0;
    double sceneSeconds = 0;
    double unsteppedSeconds = 0;
    double wallClockShift = 0;
    std::int64_t frames = 0;
    std::int64_t drawnFrames = 0;
    float scale = 1;
    float frameDelta = time::frameSeconds;
    bool isInStep = false;

    double unscaledSeconds() const { return static_cast<double>(frames) / time::framesPerSecond; }
    void beginFrame();
    /// Whether a further physics step is due in this frame; if so it counts as taken.
    bool takeStep();
};

/// Absorbs the rounding of sums of frame times, which would otherwise make a wait one frame too long.
constexpr double timeTolerance = 1e-6;

}  // namespace zel
