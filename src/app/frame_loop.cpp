/*
 * Paces the game against a steady clock: the loop sleeps until a frame is due, runs overdue frames
 * without drawing them, then runs one that is drawn unless the window is minimised. The time that
 * this work took, without the sleep, goes to the scale, which sets the resolution of the next 3D
 * pass.
 */
#include "app/frame_loop.h"

#include <thread>

#include "platform/device.h"
#include "platform/render/drawing.h"
#include "platform/screen.h"

namespace zel {
namespace {

using Timer = std::chrono::steady_clock;

constexpr auto framePeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / time::framesPerSecond;
/// Time lost beyond this, in a load or a stall, is forgotten rather than raced through.
constexpr int mostUndrawnFrames = 4;

constexpr float scaleStep = 0.85f;
constexpr int lateFramesToDrop = 10;
constexpr int easyFramesToRise = 90;
/// Of a frame. Low enough that the next step up, with its greater area, still fits.
constexpr float easyShare = 0.6f;

float leastScale() {
    const Vec2 floor = device::resolutionFloor();
    if (floor.x <= 0 || floor.y <= 0) return 1;
    // Taking the larger share keeps both sides at or above the floor: 640x540 in a 1280x720 window
    // gives 0.5 and 0.75, so 0.75.
    const Vec2 shares = floor / Vec2(screen::size());
    return std::min(1.0f, std::max(shares.x, shares.y));
}

void showFirstPicture(Run& run, Window& window) {
    window.pollEvents(run);
    run.frame([&] {
        render::drawToWindow(1);
        window.present();
    });
}

}  // namespace

void SceneScale::noteFrame(float workSeconds, float floor) {
    // A late frame counts up and any other counts down, so a lone slow frame is soon cancelled.
    // Ten late ones in a row cut the scale from 1 to 0.85, while a rise needs ninety easy frames
    // without a break.
    lateFrames = workSeconds > time::frameSeconds ? lateFrames + 1 : std::max(0, lateFrames - 1);
    easyFrames = workSeconds < time::frameSeconds * easyShare ? easyFrames + 1 : 0;
    if (lateFrames == lateFramesToDrop || easyFrames == easyFramesToRise) {
        scale = lateFrames == lateFramesToDrop ? scale * scaleStep : scale / scaleStep;
        lateFrames = easyFrames = 0;
    }
    scale = std::clamp(scale, floor, 1.0f);
}

void runFrames(Run& run, Window& window) {
    showFirstPicture(run, window);
    render::prepareShaders();

    SceneScale scale;
    Timer::time_point due = Timer::now();
    while (!run.isQuitRequested()) {
        std::this_thread::sleep_until(due);
        const Timer::time_point start = Timer::now();
        // After a two-second stall `due` moves to four periods before `start`: four frames run
        // undrawn and the fifth is drawn.
        due = std::max(due, start - framePeriod * mostUndrawnFrames);

        window.pollEvents(run);
        for (; due + framePeriod <= start; due += framePeriod) run.frame();
        if (window.isMinimised()) {
            run.frame();
        } else {
            run.frame([&] {
                render::drawToWindow(scale.value());
                window.present();
            });
        }
        due += framePeriod;
        scale.noteFrame(std::chrono::duration<float>(Timer::now() - start).count(), leastScale());
    }
}

}  // namespace zel
