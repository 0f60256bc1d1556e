#pragma once

#include "menus/mark.h"
#include "menus/shop/catalogue.h"

namespace zel {

/// One of the shop's thirty items, known by its object's name. It is marked while it is locked or on sale.
class UpgradeButton final : public ButtonHandler {
public:
    static void describe(Type<UpgradeButton>& type);

    static inline std::string selectedUpgradeItem;  ///< What the dialog's OK buys.

    Ref<Object> upgradeIconPrefab;
    Ref<Object> lockIconPrefab;
    Ref<Object> upgradeDialog;
    Ref<Sprite> iconSlotSprite;

    void InitializeAllItems();
    void removeAllMarks();
    void Clicked() override;

private:
    void onStart() override { InitializeAllItems(); }
    void setUnlockConditions(const shop::Upgrade& upgrade);
    void showUpgradedialog(const shop::Upgrade& upgrade);

    bool isLocked = false;
    menu::Mark upgradeMark;
    menu::Mark lockMark;
};

/// Scene data only: the shop's buttons, chain by chain.
class UpgradeWeaponScript final : public Component {
public:
    static void describe(Type<UpgradeWeaponScript>& type);

    std::vector<Ref<Object>> itemGun1, itemGun2, itemGun3, itemBomb1, itemArmor, itemSpecial;
};

/// Slides the upgrades in and out. For a player who has yet to win Training 4, which needs a gun, they open unasked.
class ShowUpgradesPanelScript final : public ButtonHandler {
public:
    static void describe(Type<ShowUpgradesPanelScript>& type) { type.inherit<ButtonHandler>(); }

    void Clicked() override { showHideUpgradePanel(); }

private:
    void onStart() override;
    static void showHideUpgradePanel();
};

}  // namespace zel
