#pragma once

#include "platform/scene.h"

namespace zel {

/// The plating of an armour suit, on the volume through which it is entered.
class PlayerArmorManager final : public Component {
public:
    static void describe(Type<PlayerArmorManager>& type) {
        type.field("armorLife", &PlayerArmorManager::armorLife);
        type.shared("activeArmorManager", activeArmorManager);
        type.shared("origPlayer", origPlayer);
    }

    static inline Ref<PlayerArmorManager> activeArmorManager;
    static inline Ref<Object> origPlayer;  ///< The pilot's own body.

    float armorLife = 1000;
};

}  // namespace zel
