/*
 * Fits the HUD and a menu model to the shape of the screen, and keeps the HUD timer's text
 * current. extraHeight gives the difference from a reference shape, which two components scale to
 * an offset once, at their start or shortly after it.
 */
#include "state/scenery/hud_components.h"

#include "platform/screen.h"
#include "state/game_data.h"

namespace zel {
namespace {

constexpr float referenceShape = 0.562645f;
constexpr float hudHalfWidth = 4.8f;
constexpr float titleIntroSeconds = 1;
constexpr float modelShift = 2.5f;
constexpr float circlePlaneY = -0.04f;

/// How much taller than the reference the screen is, as a part of its width.
float extraHeight() {
    const Vec2 pixels = screen::size();
    // A width of 0 counts as the reference shape, which avoids a division by zero.
    return pixels.x > 0 ? pixels.y / pixels.x - referenceShape : 0;
}

}  // namespace

void HudScript::onStart() {
    if (scene::currentName() == "MainScene") {
        after(titleIntroSeconds, [this] { place(); });
    } else {
        place();
    }
}

void HudScript::place() {
    const Vec3 at = object().localPosition();
    // The height set in the scene is replaced, not added to. A 1600 by 1200 screen gives (0.75 -
    // 0.562645) * 4.8, about 0.9.
    object().setLocalPosition({at.x, extraHeight() * hudHalfWidth, at.z});
}

void MovePlayerModelOnScreenSize::onStart() {
    const float offset = extraHeight() * modelShift;
    const Vec3 at = object().localPosition();
    object().setLocalPosition({offset, at.y, at.z});
    scene::find("CirclePlane")->setLocalPosition({offset, circlePlaneY, at.z});
}

void HudGameTimer::describe(Type<HudGameTimer>& type) {
    type.field("timerText", &HudGameTimer::timerText).required();
    type.state("elapsedTime", &HudGameTimer::elapsedTime);
}

void HudGameTimer::onFrame() {
    elapsedTime = time::sinceSceneLoad();
    timerText->text = GameDataScript::getTimerString(elapsedTime);
}

void HudCameraRedraw::onStart() {
    object().setActive(false);
    object().setActive(true);
}

}  // namespace zel
