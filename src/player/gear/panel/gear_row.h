#pragma once

#include <optional>

#include "platform/scene.h"
#include "state/gear_setting.h"

namespace zel {

/// A sub-panel of the gear panel. Closed, it shows only its first place; open, all three.
namespace gear_row {

constexpr float closedX = 4.95f;
constexpr float openX = 3.7f;
constexpr float firstPlaceX = -0.98f;
constexpr float pitch = 0.6f;

void slide(Object& row, float x);

}  // namespace gear_row

/// What an item button stands for.
struct GearItem {
    enum class Kind { gun, ammunition, armor, gear };

    Kind kind = Kind::gun;
    int number = 0;  ///< The state that it gives its slot.
    int gun = 0;     ///< Whose ammunition it is.

    /// From a name such as "buttons_Gun2_Bullet3".
    static std::optional<GearItem> named(const std::string& buttonName);

    GearSetting& slot() const;
    bool isPowered() const { return kind == Kind::armor || kind == Kind::gear; }
    /// Tells the played body that the slot has changed.
    void applyToPlayer() const;
};

/// Neither armour nor special gear works in the suit.
bool isPlayingInSuit();

}  // namespace zel
