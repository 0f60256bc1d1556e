#pragma once

#include "platform/scene.h"

namespace zel {

class HudArmorPlayerScript;

/// The plating of an armour suit, on the volume through which it is entered.
class PlayerArmorManager final : public Component {
public:
    static void describe(Type<PlayerArmorManager>& type);

    // Of the volume that the player walked into last.
    static inline Ref<PlayerArmorManager> activeArmorManager;
    static inline Ref<Object> activeArmor;
    static inline Ref<Object> origPlayer;  ///< The pilot's own body.

    float armorLife = 1000;

    void EnableCollider(bool on);

private:
    void onCreate() override;
    void onTriggerEnter(const Collider& other) override;
    void onTriggerExit(const Collider& other) override;

    Ref<HudArmorPlayerScript> hudArmorScript;
};

}  // namespace zel
