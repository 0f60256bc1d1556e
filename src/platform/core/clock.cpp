/*
 * Advances the run's time by a fixed amount for each frame instead of measuring it. `beginFrame`
 * adds one frame's scaled time to the sums, and `takeStep`, called until it returns false, pays
 * that time out in physics steps. The functions in `time` read the current run's `Clock`, and turn
 * to the machine's clocks only where no clock was injected.
 */
#include "platform/core/clock.h"

#include <algorithm>
#include <ctime>

namespace zel {

void Clock::beginFrame() {
    const double elapsed = static_cast<double>(scale) / time::framesPerSecond;
    ++frames;
    frameDelta = static_cast<float>(elapsed);
    scaledSeconds += elapsed;
    sceneSeconds += elapsed;
    unsteppedSeconds += elapsed;
}

bool Clock::takeStep() {
    constexpr double step = 1.0 / time::stepsPerSecond;
    // A step that sets the scale to 0 also stops the steps still due in the same frame. The
    // tolerance can leave `unsteppedSeconds` a hair below zero, which the next frame makes up.
    if (scale == 0 || unsteppedSeconds < step - timeTolerance) return false;
    unsteppedSeconds -= step;
    return true;
}

namespace time {
namespace {

LocalTime machineTime() {
    const auto moment = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    return LocalTime(std::chrono::floor<std::chrono::milliseconds>(moment.time_since_epoch()) +
                     std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace

float delta() {
    const Clock& clock = runSystem<Clock>();
    return clock.isInStep ? stepSeconds : clock.frameDelta;
}

float now() {
    return static_cast<float>(runSystem<Clock>().scaledSeconds);
}

float unscaledNow() {
    return static_cast<float>(runSystem<Clock>().unscaledSeconds());
}

float sinceSceneLoad() {
    return static_cast<float>(runSystem<Clock>().sceneSeconds);
}

std::int64_t frameCount() {
    return runSystem<Clock>().frames;
}

std::int64_t drawnFrameCount() {
    return runSystem<Clock>().drawnFrames;
}

double realSeconds() {
    if (Run::current().options().clock) return runSystem<Clock>().unscaledSeconds();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

float scale() {
    return runSystem<Clock>().scale;
}

void setScale(float scale) {
    constexpr float fastest = 100;
    // NaN fails the comparison, so it gives 0 just as negative values do.
    runSystem<Clock>().scale = scale > 0 ? std::min(scale, fastest) : 0;
}

LocalTime wallClock() {
    const Clock& clock = runSystem<Clock>();
    const auto& injected = Run::current().options().clock;
    // An injected clock is only a starting moment, so the time of the frames run so far is added
    // to it.
    const std::chrono::duration<double> ahead(clock.wallClockShift + (injected ? clock.unscaledSeconds() : 0));
    return (injected ? *injected : machineTime()) + std::chrono::round<std::chrono::milliseconds>(ahead);
}

}  // namespace time
}  // namespace zel
