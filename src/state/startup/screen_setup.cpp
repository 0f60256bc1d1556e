#include "state/startup/screen_setup.h"

#include "platform/device.h"
#include "platform/screen.h"
#include "state/game_data.h"

namespace zel {
namespace {

constexpr float renderWidth = 854;
constexpr float smallScreenDivisor = 1.5f;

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
}

void ScreenFpsScript::onFrame() {
    if (!device::isDevelopmentBuild() || device::isEditor || !fpsTextMesh || time::delta() <= 0) return;
    timeleft -= time::delta();
    accum += time::scale() / time::delta();
    ++frames;
    if (timeleft > 0) return;
    fpsTextMesh->text = fmt::format("FPS: {}", static_cast<int>(accum / frames));
    accum = frames = 0;
    timeleft = updateInterval;
}

void ScreenResolutionScript::describe(Type<ScreenResolutionScript>& type) {
    type.shared("runScreenresizeOnce", runScreenresizeOnce);
}

void ScreenResolutionScript::onCreate() {
    if (std::exchange(runScreenresizeOnce, true)) return;
    const Vec2 pixels = screen::size();
    const bool isSmall = pixels.x <= renderWidth;
    device::setResolutionFloor(isSmall ? pixels / smallScreenDivisor
                                       : Vec2{renderWidth, pixels.y / pixels.x * renderWidth});
}

void HideAndroidButtons::TurnImmersiveModeOn() {
    device::setSystemBarFlags(SYSTEM_UI_FLAG_IMMERSIVE_STICKY | SYSTEM_UI_FLAG_FULLSCREEN |
                              SYSTEM_UI_FLAG_HIDE_NAVIGATION);
}

void HideAndroidButtons::TurnImmersiveModeOff() {
    device::setSystemBarFlags(SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN | SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION |
                              SYSTEM_UI_FLAG_LAYOUT_STABLE);
}

}  // namespace zel
