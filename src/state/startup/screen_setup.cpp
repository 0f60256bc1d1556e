/*
 * Holds three independent components: one measures the drawn frame rate, one lowers the render
 * resolution and one hides the Android system bars. The first works in each frame, while the
 * others act once when they are created or started.
 */
#include "state/startup/screen_setup.h"

#include "platform/device.h"
#include "platform/screen.h"
#include "state/game_data.h"

namespace zel {
namespace {

constexpr float renderWidth = 854;
constexpr float smallScreenDivisor = 1.5f;

// These must equal the constants of Android's View class, since they are passed on as plain bits.
constexpr int SYSTEM_UI_FLAG_HIDE_NAVIGATION = 2;
constexpr int SYSTEM_UI_FLAG_FULLSCREEN = 4;
constexpr int SYSTEM_UI_FLAG_LAYOUT_STABLE = 256;
constexpr int SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION = 512;
constexpr int SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN = 1024;
constexpr int SYSTEM_UI_FLAG_IMMERSIVE_STICKY = 4096;

}  // namespace

void ScreenFpsScript::describe(Type<ScreenFpsScript>& type) {
    type.field("fpsTextMesh", &ScreenFpsScript::fpsTextMesh);
}

void ScreenFpsScript::onStart() {
    GameDataScript::InitPlayStats();
    if (fpsTextMesh) fpsTextMesh->text.clear();
    framesDrawnSeen = time::drawnFrameCount();
}

void ScreenFpsScript::onFrame() {
    if (!device::isDevelopmentBuild() || device::isEditor || !fpsTextMesh) return;
    // From just after one drawing to just after another, so that the frames left undrawn between them count too.
    const std::int64_t drawn = time::drawnFrameCount();
    // The exchange stores the new count and returns the old one, so a frame that follows no
    // drawing ends here.
    if (std::exchange(framesDrawnSeen, drawn) == drawn) return;
    const double now = time::realSeconds();
    // The first pass has no interval yet and only sets its start below.
    if (intervalStart && now - *intervalStart < updateInterval) return;
    if (intervalStart) {
        // Rounded: a machine that keeps up measures a hair either side of thirty.
        const double rate = static_cast<double>(drawn - framesDrawnBefore) / (now - *intervalStart);
        // For example, 14 frames in 0.51 seconds are 27.45, shown as 27.
        fpsTextMesh->text = fmt::format("FPS: {}", std::lround(rate));
    }
    intervalStart = now;
    framesDrawnBefore = drawn;
}

void ScreenResolutionScript::describe(Type<ScreenResolutionScript>& type) {
    type.shared("runScreenresizeOnce", runScreenresizeOnce);
}

void ScreenResolutionScript::onCreate() {
    // Only the first call sees false; later scenes with this component leave the resolution alone.
    if (std::exchange(runScreenresizeOnce, true)) return;
    const Vec2 pixels = screen::size();
    const bool isSmall = pixels.x <= renderWidth;
    // A width of 800 by 480 is divided to about 533 by 320, while 1280 by 720 becomes 854 by about
    // 480, which keeps the proportions.
    device::setResolutionFloor(isSmall ? pixels / smallScreenDivisor
                                       : Vec2{renderWidth, pixels.y / pixels.x * renderWidth});
}

void HideAndroidButtons::TurnImmersiveModeOn() {
    device::setSystemBarFlags(SYSTEM_UI_FLAG_IMMERSIVE_STICKY | SYSTEM_UI_FLAG_FULLSCREEN |
                              SYSTEM_UI_FLAG_HIDE_NAVIGATION);
}

void HideAndroidButtons::TurnImmersiveModeOff() {
    // Without the hiding flags the bars return, while the layout still extends beneath them.
    device::setSystemBarFlags(SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN | SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION |
                              SYSTEM_UI_FLAG_LAYOUT_STABLE);
}

}  // namespace zel
