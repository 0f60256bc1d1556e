/*
 * Keeps the shop's item buttons in step with what is owned, and opens the dialog for the one
 * pressed. A button works out its state from the catalogue at the start and again on the
 * "InitializeAllItems" message, which a purchase sends out. The pressed item's name goes into a
 * static string, from which the dialog's OK button later learns what to buy.
 */
#include "menus/shop/upgrade_button.h"

#include "menus/side_panels.h"
#include "state/dialogs/pop.h"

namespace zel {
namespace {

constexpr std::string_view upgradesPanel = "WeaponsUpgrades";
constexpr float shownY = 0;
constexpr float hiddenY = -6;
constexpr float edgeOfView = -2;  ///< In the world.
constexpr float sidePanelAwayX = -7.6f;

// The side panels are told to leave first; `slideOut` ignores one that is out of view.
void slideUpgradesTo(float y) {
    menu::side_panel::slideOut(menu::side_panel::equipment, sidePanelAwayX);
    menu::side_panel::slideOut(menu::side_panel::ammunition, sidePanelAwayX);
    tween::moveTo(menu::hudObject(upgradesPanel), {.y = y}, menu::motion());
}

}  // namespace

void UpgradeButton::describe(Type<UpgradeButton>& type) {
    type.inherit<ButtonHandler>();
    type.field("upgradeIconPrefab", &UpgradeButton::upgradeIconPrefab).required();
    type.field("lockIconPrefab", &UpgradeButton::lockIconPrefab).required();
    type.field("upgradeDialog", &UpgradeButton::upgradeDialog).required();
    type.field("iconSlotSprite", &UpgradeButton::iconSlotSprite).required();
    type.state("isLocked", &UpgradeButton::isLocked);
    type.message("InitializeAllItems", &UpgradeButton::InitializeAllItems);
    type.shared("selectedUpgradeItem", selectedUpgradeItem);
}

void UpgradeButton::InitializeAllItems() {
    if (const shop::Upgrade* upgrade = shop::findUpgrade(name())) setUnlockConditions(*upgrade);
}

void UpgradeButton::setUnlockConditions(const shop::Upgrade& upgrade) {
    // Neither owned nor ready means locked. A ready item gets the upgrade mark, a locked one the
    // lock and no touch, and an owned one has no mark but can still be pressed to read about it.
    isLocked = !upgrade.isOwned() && !upgrade.isReady();
    upgradeMark.show(upgrade.isReady(), upgradeIconPrefab, object());
    lockMark.show(isLocked, lockIconPrefab, object());
    menu::setTouchable(object(), !isLocked);
}

void UpgradeButton::removeAllMarks() {
    upgradeMark.remove();
    lockMark.remove();
}

void UpgradeButton::Clicked() {
    const shop::Upgrade* upgrade = shop::findUpgrade(name());
    if (!upgrade || isLocked) return;
    selectedUpgradeItem = name();
    showUpgradedialog(*upgrade);
}

void UpgradeButton::showUpgradedialog(const shop::Upgrade& upgrade) {
    showDialog(*upgradeDialog);
    iconSlotSprite->icon = get<Sprite>()->icon;
    upgradeDialog->send("SetTitle", std::string(upgrade.title));
    upgradeDialog->send("SetDescription", std::string(upgrade.description));
    upgradeDialog->broadcast("SetCost", upgrade.cost);
    // Has to follow "SetCost": the dialog writes the price and "(Owned)" into the same text, so
    // the later message stays. The enabling message undoes what an owned item shown earlier left
    // behind.
    upgradeDialog->broadcast(upgrade.isOwned() ? "DisableUpgradeButton" : "EnableUpgradeButton");
}

void UpgradeWeaponScript::describe(Type<UpgradeWeaponScript>& type) {
    type.field("itemGun1", &UpgradeWeaponScript::itemGun1);
    type.field("itemGun2", &UpgradeWeaponScript::itemGun2);
    type.field("itemGun3", &UpgradeWeaponScript::itemGun3);
    type.field("itemBomb1", &UpgradeWeaponScript::itemBomb1);
    type.field("itemArmor", &UpgradeWeaponScript::itemArmor);
    type.field("itemSpecial", &UpgradeWeaponScript::itemSpecial);
}

void ShowUpgradesPanelScript::onStart() {
    const std::string& mission = GameDataScript::selectedMissionString;
    // A clear time of 0 stands for a mission not yet won.
    const bool isUnwon = GameDataScript::getMissionClearTime(GameDataScript::selectedChapterString, mission) == 0;
    if (mission == "Training_4" && isUnwon) slideUpgradesTo(shownY);
}

void ShowUpgradesPanelScript::showHideUpgradePanel() {
    // Judged by the world position, so a press during the slide also works: at -3 the panel opens,
    // at -1 it closes.
    slideUpgradesTo(menu::hudObject(upgradesPanel).position().y < edgeOfView ? shownY : hiddenY);
}

}  // namespace zel
