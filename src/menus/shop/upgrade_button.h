#pragma once

#include "menus/mark.h"

namespace zel {

/// One of the shop's thirty items, known by its object's name. It shows whether it is locked, on sale or owned.
class UpgradeButton final : public ButtonHandler {
public:
    static void describe(Type<UpgradeButton>& type);

    static inline std::string selectedUpgradeItem;  ///< What the dialog's OK buys.

    Ref<Object> upgradeIconPrefab;
    Ref<Object> lockIconPrefab;
    Ref<Object> ownedIconPrefab;
    Ref<Object> upgradeDialog;
    Ref<Sprite> iconSlotSprite;

    void InitializeAllItems();
    void Clicked() override;

private:
    void onStart() override { InitializeAllItems(); }

    bool isLocked = false;
    menu::Mark upgradeMark;
    menu::Mark lockMark;
    menu::Mark ownedMark;
};

/// Slides the upgrades in and out. For a player who has yet to win Training 4, which needs a gun, they open unasked.
class ShowUpgradesPanelScript final : public ButtonHandler {
public:
    static void describe(Type<ShowUpgradesPanelScript>& type) { type.inherit<ButtonHandler>(); }

    void Clicked() override;

private:
    void onStart() override;
};

}  // namespace zel
