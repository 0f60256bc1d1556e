#pragma once

#include "platform/ui.h"
#include "player/gear/panel/gear_row.h"

namespace zel {

/// An item button of the gear panel. In an open row a click picks its item; in a closed one it toggles the slot.
class GunGearsScript final : public ButtonHandler {
public:
    static void describe(Type<GunGearsScript>& type);

    Ref<Object> gearPanel;
    Ref<Object> offLight;
    Ref<Object> button2, button3;  ///< The row's other buttons.
    Ref<Object> bulletSP1_panel, bulletSP2_panel, bulletSP3_panel;
    Ref<Object> bulletSP1_offLight, bulletSP2_offLight, bulletSP3_offLight;
    Key hotkey;        ///< Picks the item without opening the row, or toggles it if it is the row's pick.
    Ref<Sprite> icon;  ///< Amber while the item is in use.

    void Clicked() override;
    void SetBulletsLightRed();

private:
    void onCreate() override { item = GearItem::named(name()); }
    void onStart() override { SetBaseArmor(); }
    void onFrame() override;

    void SetBaseArmor();
    void repositionArmorButtons() { moveToFront(true); }
    void useHotkey();
    void pick();
    void showAmmunitionRow(int gun);
    void switchSlot(bool on);
    void moveToFront(bool keepsGap);
    bool isInFront() const;
    bool isSwitchable() const;

    std::optional<GearItem> item;
};

}  // namespace zel
