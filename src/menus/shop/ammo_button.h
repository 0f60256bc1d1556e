#pragma once

#include "menus/shop/catalogue.h"
#include "platform/ui.h"

namespace zel {

/// Sells one unit of a stock, known by its object's name, for each press; and more while it is held.
class GetAmmoButtonScript final : public ButtonHandler {
public:
    static void describe(Type<GetAmmoButtonScript>& type);

    Ref<Text> maxAmmoText;
    Ref<Text> remainingAmmoText;
    Ref<Text> costText;  ///< Its third word is the price.
    Ref<Text> remainingTPText;
    Sound clickSound;
    Sound errorSOund;

    void updateAmmoCounts();
    void GetAmmo();
    void Clicked() override;

private:
    void onStart() override { updateAmmoCounts(); }
    void onStep() override;
    void ButtonDown() override;
    void ButtonReleased() override;

    const shop::Stock* stock() const;
    std::optional<int> unitCost() const;
    void springRemainingAmmo();
    void springRemainingTP();

    bool isLongPress = false;
    int longPressCount = 0;  ///< Physics steps until a held button buys again.
};

/// Slides the ammunition panel in and out.
class ShowHideGetAmmoScript final : public ButtonHandler {
public:
    static void describe(Type<ShowHideGetAmmoScript>& type) { type.inherit<ButtonHandler>(); }

    void Clicked() override;
};

}  // namespace zel
