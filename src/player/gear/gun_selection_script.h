#pragma once

#include "platform/ui.h"
#include "player/weapons/guns.h"

namespace zel {

/// The gun in a body's hand. The player's comes from the loadout, with its ammunition.
class GunSelectionScript final : public Component {
public:
    static void describe(Type<GunSelectionScript>& type);

    Ref<Object> gun1Model;
    Ref<Object> gun2Model;
    Ref<Object> gun3Model;
    Ref<Object> gun4Model;
    Ref<Object> gun1LaserModel;
    Ref<Object> gun1SuppModel;
    int selectedGunIndex = guns::pistol;
    int selectedBulletIndex = ammo::standard;  ///< An AI body's ammunition kind.

    std::string selectedBulletType = "00";  ///< The two indexes at the start, as digits.
    Ref<Object> selectedGunModel;

    void setGun1();
    void setGun2() { setGun(guns::magnum); }
    void setGun3() { setGun(guns::shotgun); }
    /// Follows the gun slot.
    void setGunModels();
    /// Fits the pistol for the ammunition in its slot.
    void setGun1_Accessory();
    void deactivateOtherGunModels();
    void deactivateGun1Accs() { showFittings(false, false); }
    static void saveUnusedAmmo();

private:
    void onCreate() override;
    void onStart() override;
    void onLateFrame() override;

    void setGun(int gun);
    void takeLoadout();
    void showFittings(bool suppressor, bool laser);
    Ref<Object> modelOf(int gun) const;

    Ref<Text> gun1BulletsText, gun2BulletsText, shotGunBulletsText, tranqGunBulletsText;
};

}  // namespace zel
