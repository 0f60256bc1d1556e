#pragma once

#include "player/gear/gun_selection_script.h"

namespace zel {

/// Puts the gun that the button is named after into a given body's hand.
class GunSelectionButtonScript : public ButtonHandler {
public:
    static void describe(Type<GunSelectionButtonScript>& type) {
        type.inherit<ButtonHandler>();
        type.field("playerModel", &GunSelectionButtonScript::playerModel).required();
    }

    Ref<GunSelectionScript> playerModel;

    void Clicked() override {
        if (name() == "buttons_Gun1") playerModel->setGun1();
        if (name() == "buttons_Gun2") playerModel->setGun2();
        if (name() == "buttons_Gun3") playerModel->setGun3();
    }
};

class SpecialGearsButtonScript final : public GunSelectionButtonScript {
public:
    static void describe(Type<SpecialGearsButtonScript>& type) { type.inherit<GunSelectionButtonScript>(); }
};

}  // namespace zel
