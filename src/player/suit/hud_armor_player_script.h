#pragma once

#include "platform/scene.h"

namespace zel {

/// The armour suit's side of the HUD.
class HudArmorPlayerScript final : public Component {
public:
    static void describe(Type<HudArmorPlayerScript>& type) { type.shared("isArmorActive", isArmorActive); }

    static inline bool isArmorActive = false;  ///< The suit is being piloted.
};

}  // namespace zel
