#pragma once

#include "player/gear/player_textures_script.h"
#include "player/gear/powered_gear.h"

namespace zel {

/// The player's armour: its attire and running speed, the Battle Armor's shield and the Stealth Camo's camouflage.
class ArmorSelectionScript final : public PoweredGear {
public:
    static void describe(Type<ArmorSelectionScript>& type);

    ArmorSelectionScript();

    Ref<Object> sphereArmor;
    int selectedArmorIndex = 0;  ///< 2 or 3 shows that armour's effect from the first frame.

    void setArmor0();
    void setArmor1(bool active);
    void setArmor2(bool active);
    void setArmor3(bool active);
    /// Switches the armour in the slot.
    void armorActivate(bool active);

private:
    void onCreate() override;
    void onStart() override;
    void onStep() override;

    void wearStoredArmor();
    void showCamouflage(bool shown);
    bool isSuit() const { return object().layer() == layers::suit; }
    bool refuses(bool active) const { return isSuit() || (active && playerLife->isDead); }

    Ref<PlayerTexturesScript> playerTextures;
    bool isStealthActive = false;
    bool isSphereArmorActive = false;
};

}  // namespace zel
