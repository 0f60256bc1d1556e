#pragma once

#include "menus/hud.h"

/// The panels that slide in at the left of the character scene, one at a time.
namespace zel::menu::side_panel {

constexpr std::string_view equipment = "WeaponsSelection";
constexpr std::string_view ammunition = "AmmoSelection";

constexpr float shownX = -3.1f;
constexpr float hiddenX = -9;
constexpr float edgeOfView = -3.2f;  ///< In the world, unlike the other two.

inline bool isInView(std::string_view panel) {
    return hudObject(panel).position().x > edgeOfView;
}

inline void slideIn(std::string_view panel) {
    tween::moveTo(hudObject(panel), {.x = shownX}, motion());
}

inline void slideOut(std::string_view panel, float toX = hiddenX) {
    if (isInView(panel)) tween::moveTo(hudObject(panel), {.x = toX}, motion());
}

}  // namespace zel::menu::side_panel
