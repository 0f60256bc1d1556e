#pragma once

#include "platform/render.h"

namespace zel {

/// Dresses the player: each armour's attire with its pouches and headgear, and the camouflage's see-through look.
class PlayerTexturesScript final : public Component {
public:
    static void describe(Type<PlayerTexturesScript>& type);

    Ref<Model> body;
    std::string redTexture, redVestTexture, camoVestTexture, dragonSkinTexture;  ///< Models on the body's skeleton.
    Ref<Object> gun1, gun1Acc1, gun1Acc2, gun2, gun3;
    Ref<Object> beltHolster, pouch_BackPack, pouch_backBig, pouch_back, pouch_side, pouch_frontR, pouch_frontL,
        pouch_Leg;
    Ref<Object> beret, helmet, stealthHelmet;
    Ref<Object> femaleHair;
    bool noMask = false;      ///< No headgear.
    bool alwaysHair = false;  ///< The hair shows under the two powered armours too.

    void setRedAtttire() { wear(redTexture, 1, true); }
    void setRedVestAtttire() { wear(redVestTexture, 2, true); }
    void setDragonAtttire() { wear(dragonSkinTexture, 3, alwaysHair); }
    void setCamoAtttire() { wear(camoVestTexture, 4, alwaysHair); }
    /// 1 to 4, in the order of the armours; any other number leaves the body bare.
    void setPouchSet(int set);
    void setStealthON();
    void setStealthOFF();
    void setGunsAlpha(float alpha, float grey);

private:
    static constexpr float tColor = 0.88f;

    void onStart() override;
    void wear(const std::string& attire, int pouchSet, bool showsHair);
    void setLook(float alpha, float grey);
};

}  // namespace zel
