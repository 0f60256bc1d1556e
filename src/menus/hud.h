#pragma once

// What all the menu components do with the HUD.

#include "platform/tween.h"
#include "platform/ui.h"

namespace zel::menu {

namespace colors {
constexpr Color white{};
constexpr Color black{0, 0, 0};
constexpr Color grey{0.5f, 0.5f, 0.5f};
constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
}  // namespace colors

/// The path of something below the HUD camera.
std::string hudPath(std::string_view below);
Object& hudObject(std::string_view below);
/// Tells everything on the HUD to read a stored value again.
void refresh(std::string_view message);
void loadScene(std::string_view sceneName);

/// Local, and heedless of the time scale.
constexpr TweenOptions motion(float seconds = 1, Ease ease = Ease::easeOutExpo) {
    return {.time = seconds, .ease = ease, .isLocal = true, .ignoreTimeScale = true};
}

/// Swells the object, which then springs back to its size.
void bounce(Object& object, Vec3 fromScale);
/// Colours what is drawn on the object itself.
void paint(Object& object, Color color);
void setTouchable(Object& button, bool on);
/// White and touchable, or grey and not.
void setUsable(Object& button, bool on);
/// A copy of the template, as a child at the owner's origin.
Object& attachCopy(const Object& source, Object& owner);
/// Unless sound is switched off.
void playSound(Sound sound);
/// Whether the key cursor has made itself a child of the button.
bool holdsKeyCursor(Object& button);

}  // namespace zel::menu
