#pragma once

#include "platform/scene.h"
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
    int selectedGunIndex = guns::pistol;
    int selectedBulletIndex = ammo::standard;  ///< An AI body's ammunition kind.

    std::string selectedBulletType = "00";  ///< The two indexes at the start, as digits.
    Ref<Object> selectedGunModel;

    void setGun1() { setGun(guns::pistol); }
    void setGun2() { setGun(guns::magnum); }
    void setGun3() { setGun(guns::shotgun); }
    /// Follows the gun slot.
    void setGunModels();
    void deactivateOtherGunModels();

private:
    void onStart() override;

    void setGun(int gun);
    void takeLoadout();
    Ref<Object> modelOf(int gun) const;
};

}  // namespace zel
