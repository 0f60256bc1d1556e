/*
 * Fills in the purchase dialog and carries out the purchase. The texts and the two buttons are
 * separate components that both listen for "SetCost" and "DisableUpgradeButton": one changes the
 * wording, the other the colours and the OK button. `buy` takes its item from
 * `UpgradeButton::selectedUpgradeItem`, which must be set before the dialog opens.
 */
#include "menus/shop/upgrade_dialog.h"

#include "menus/shop/catalogue.h"
#include "menus/shop/upgrade_button.h"
#include "platform/settings.h"
#include "state/dialogs/pop.h"
#include "state/text.h"

namespace zel {

void UpgradeDialogScript::describe(Type<UpgradeDialogScript>& type) {
    type.field("titleText", &UpgradeDialogScript::titleText).required();
    type.field("costText", &UpgradeDialogScript::costText).required();
    type.field("descriptionText", &UpgradeDialogScript::descriptionText).required();
    type.message("SetTitle", &UpgradeDialogScript::SetTitle);
    type.message("SetDescription", &UpgradeDialogScript::SetDescription);
    type.message("SetCost", &UpgradeDialogScript::SetCost);
    type.message("DisableUpgradeButton", &UpgradeDialogScript::DisableUpgradeButton);
}

void UpgradeDialogScript::SetCost(int cost) {
    costText->text = "TP Cost: " + groupedText(cost);
}

void UpgradeDialogOkCancel::describe(Type<UpgradeDialogOkCancel>& type) {
    type.inherit<ButtonHandler>();
    type.field("zadeDirudoText", &UpgradeDialogOkCancel::zadeDirudoText).required();
    type.field("costText", &UpgradeDialogOkCancel::costText).required();
    type.field("successSound", &UpgradeDialogOkCancel::successSound);
    type.field("errorSound", &UpgradeDialogOkCancel::errorSound);
    type.message("SetCost", &UpgradeDialogOkCancel::SetCost);
    type.message("DisableUpgradeButton", &UpgradeDialogOkCancel::DisableUpgradeButton);
    type.message("EnableUpgradeButton", &UpgradeDialogOkCancel::EnableUpgradeButton);
}

void UpgradeDialogOkCancel::SetCost(int cost) {
    // A balance equal to the cost is enough, so it stays white.
    const bool isShort = GameDataScript::getRemainingZadeDirudo() < cost;
    zadeDirudoText->color = costText->color = isShort ? menu::colors::red : menu::colors::white;
}

// Both buttons receive the message, but Cancel has to stay usable, so the name decides.
void UpgradeDialogOkCancel::setOkUsable(bool on) {
    if (name() == "OKButton") menu::setUsable(object(), on);
}

void UpgradeDialogOkCancel::Clicked() {
    // Returns at once because `buy` chooses its own sound, for success or for error.
    if (name() == "OKButton") return buy();
    if (name() == "CancelButton") hideDialog();
    menu::playSound(successSound);
}

void UpgradeDialogOkCancel::buy() {
    // The button can be pressed again while the dialog shrinks.
    const shop::Upgrade* upgrade = shop::findUpgrade(UpgradeButton::selectedUpgradeItem);
    // An item bought by the first press is owned by the second, so it is not charged again.
    if (!upgrade || upgrade->isOwned()) return;
    // The debit both tests and takes the money; if it refuses, nothing is granted and the dialog
    // stays open.
    if (!GameDataScript::debitZadeDirudo(upgrade->cost)) return menu::playSound(errorSound);

    // The grant comes before the refresh messages, as their receivers read ownership and balance
    // anew.
    upgrade->grant();
    settings::flush();
    hideDialog();
    for (const char* message :
         {"updateAmmoCounts", "updateZadeDirudoDisplay", "InitializeAllItems", "InitializeArmors"}) {
        menu::refresh(message);
    }
    menu::playSound(successSound);
}

void UpgradeDialogOkCancel::resetData() {
    for (const shop::Upgrade& upgrade : shop::catalogue()) {
        // Leaves out the rows that supply bombs, all three of them. Balance and ammunition counts
        // are not touched.
        if (upgrade.supply.stock != &shop::stocks::bombs) upgrade.revoke();
    }
    settings::flush();
}

void UpgradeDialogOkCancel::hideDialog() {
    const Vec3 parkingPlace{9, -6, -0.78f};
    parkDialog(*this, menu::hudObject("UpgradeDialog"), parkingPlace);
}

}  // namespace zel
