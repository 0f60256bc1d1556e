#pragma once

#include "platform/ui.h"

namespace zel {

/// The texts of the dialog in which an upgrade is bought.
class UpgradeDialogScript final : public Component {
public:
    static void describe(Type<UpgradeDialogScript>& type);

    Ref<Text> titleText;
    Ref<Text> costText;
    Ref<Text> descriptionText;

    void SetTitle(const std::string& title) { titleText->text = title; }
    void SetDescription(const std::string& description) { descriptionText->text = "     " + description; }
    void SetCost(int cost);
    void DisableUpgradeButton() { costText->text = "(Owned)"; }
};

/// That dialog's "OKButton" and "CancelButton".
class UpgradeDialogOkCancel final : public ButtonHandler {
public:
    static void describe(Type<UpgradeDialogOkCancel>& type);

    Ref<Text> zadeDirudoText;
    Ref<Text> costText;
    Sound successSound;
    Sound errorSound;

    void Clicked() override;
    /// Turns the balance and the cost red if the one does not cover the other.
    void SetCost(int cost);
    void DisableUpgradeButton() { setOkUsable(false); }
    void EnableUpgradeButton() { setOkUsable(true); }
    /// Takes back every upgrade but the bombs.
    static void resetData();

private:
    void setOkUsable(bool on);
    void buy();
    void hideDialog();
};

}  // namespace zel
