#pragma once

#include <string_view>

#include "platform/scene.h"

namespace zel {

namespace armors {
constexpr int base = 0;
constexpr int heavy = 1;
constexpr int battle = 2;  ///< Carries the sphere shield.
constexpr int camo = 3;
}  // namespace armors

namespace gears {
constexpr int silentRun = 1;
constexpr int dragonHeal = 2;
constexpr int locator = 3;
}  // namespace gears

/// Something on the HUD's gear panel; empty in a scene without one.
inline Ref<Object> findOnGearPanel(std::string_view path) {
    return scene::find(fmt::format("/HUDCamera/AnchorMidRight/gearsPanel/{}", path));
}

/// For lamps and pieces that a scene or a body may do without.
inline void showIfPresent(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace zel
