#pragma once

#include "player/life/life_display_script.h"

namespace zel {

/// "buttons_Armor0" to "buttons_Armor3". A press shows the armour with its loadout, and chooses it if it is owned.
class BaseGearButtonScript final : public ButtonHandler {
public:
    static void describe(Type<BaseGearButtonScript>& type);

    Ref<Object> startButton;
    Ref<Object> selectionArrow;
    Ref<Text> armorText;
    Ref<Text> availableSlot;
    Ref<Object> lockedText;
    Ref<LifeDisplayScript> lifeDisplay;

    void Clicked() override;
    /// Shows the saved armour.
    void InitializeArmors();

private:
    void onStart() override;

    int armor() const { return name().back() - '0'; }
    bool isOwned() const;
    void show();
    void setStartButton(bool set);
    void setAvailableSlots(int selectedBaseArmor);
    void enableSlots(int num);
    static void disabeAllSlots();
    void setArmorItemsData() const;
    void dressPreview() const;
    static void disableAllArmor();

    bool hasStarted = false;
};

}  // namespace zel
