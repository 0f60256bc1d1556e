/*
 * Buys upgrades, ammunition and offers through the real menus and compares the balance and the
 * stock with what was pressed. Most tests go through enterShop, which sets the balance, enters the
 * scene and opens a panel. The catalogue supplies the costs and the order of buying, so new
 * upgrades are covered without a change here.
 */
#include "menus/menu_run.h"
#include "menus/shop/catalogue.h"
#include "menus/shop/upgrade_dialog.h"
#include "platform/ui.h"

namespace zel {
namespace {

void enterShop(MenuRun& run, int balance, std::string_view panelButton) {
    // Set before the scene is entered, so that the menu opens with this balance.
    keys::totalZadeDirudo.set(balance);
    run.enter("CharacterScene");
    run.tap(panelButton);
}

TEST(Shop, SellsEachUpgradeOnceWhatItNeedsIsOwned) {
    MenuRun run;
    int total = 0;
    // The balance is the exact sum of the costs, so ending at 0 shows that each price was taken
    // once.
    for (const shop::Upgrade& upgrade : shop::catalogue()) total += upgrade.cost;
    enterShop(run, total, "UpgradesButton");
    const auto isClickable = [&](std::string_view name) {
        return run.component<Button>(fmt::format("Chain/{}", name)).isClickable();
    };

    // Buys in catalogue order, so an upgrade has to come after the one it needs. Before each
    // purchase, whatever depends on it must still be locked.
    for (const shop::Upgrade& upgrade : shop::catalogue()) {
        for (const shop::Upgrade& other : shop::catalogue()) {
            if (other.needs == upgrade.button) {
                EXPECT_FALSE(isClickable(other.button)) << other.button;
            }
        }
        run.tap(fmt::format("Chain/{}", upgrade.button));
        run.tap("OKButton");
        EXPECT_TRUE(upgrade.isOwned()) << upgrade.button;
    }
    EXPECT_EQ(GameDataScript::getRemainingZadeDirudo(), 0);
    run.script(R"(
        expect setting UnlockedGun3Addons_7 == 1
        expect text GetTranq1AmmoButton/Max == "MAX: 22"
        expect text GetTranq1AmmoButton/Stock == 4
        expect text GetGun1AmmoButton/Max == "MAX: 54"
        expect text GetGun3AmmoButton/Max == "MAX: 86"
        expect text guns/buttons_Gun2/Count == 8
    )");

    // After a reset only the bombs count as owned, as they are there from the start.
    UpgradeDialogOkCancel::resetData();
    for (const shop::Upgrade& upgrade : shop::catalogue()) {
        EXPECT_EQ(upgrade.isOwned(), upgrade.button.starts_with("buttons_Bomb")) << upgrade.button;
    }
}

TEST(Shop, RefusesAShortBalance) {
    MenuRun run;
    // One short of the price of 1,000.
    enterShop(run, 999, "UpgradesButton");
    run.tap("Chain/buttons_Gun1");
    run.tap("OKButton");
    EXPECT_EQ(GameDataScript::getRemainingZadeDirudo(), 999);
    EXPECT_FALSE(GameDataScript::getUnlockedGun1Addons(1));
    EXPECT_EQ(run.component<Text>("UpgradeDialog/Cost").color, (Color{1, 0, 0}));
    run.script(R"(expect text UpgradeDialog/Cost == "TP Cost: 1,000")");
    run.tap("CancelButton");
}

TEST(Shop, ChargesOnceAndKeepsThePurchase) {
    // Declared outside the block, so that the folder outlives the first run and the second can
    // read what was saved.
    const playtest::TemporaryFolder userFolder;
    {
        MenuRun run({.userFolder = userFolder.path()});
        enterShop(run, 3000, "UpgradesButton");
        run.tap("Chain/buttons_Gun1");
        // The second click goes straight to the button, right after the tap. It must not charge
        // again: 3000 - 1000 leaves 2000.
        run.script("tap OKButton\nsend OKButton Clicked\nwait 1");
        run.tap("Chain/buttons_Gun1");
        run.script("expect text UpgradeDialog/Cost == (Owned)");
        EXPECT_FALSE(run.component<Button>("OKButton").isClickable());
    }
    MenuRun later({.userFolder = userFolder.path()});
    EXPECT_EQ(GameDataScript::getRemainingZadeDirudo(), 2000);
    // These 10 came with the gun; no ammunition was bought.
    EXPECT_EQ(GameDataScript::getGUN1_TotalAmmo(), 10);
    EXPECT_TRUE(GameDataScript::getUnlockedGun1Addons(1));
}

TEST(Shop, StaysShutOnceTraining4IsWon) {
    MenuRun run;
    // The clear time is stored for the selected mission, so the selection comes first.
    GameDataScript::selectedMissionString = "Training_4";
    GameDataScript::setMissionClearTime(40);
    run.enter("CharacterScene");
    EXPECT_TRUE(run.component<Button>("PlayButton").isClickable());
}

TEST(Shop, SellsAmmunitionWithinTheBalanceAndTheCapacity) {
    struct Case {
        int balance, stock;
        const char* press;
        int bought;
    };
    constexpr int price = 2;
    // The first two cases lie on either side of the price. Holding for one second buys 4. From 52
    // the purchase stops after 2, at the capacity of 54, though 100 would pay for more. A stock
    // already above the capacity is neither added to nor cut.
    for (const Case& each : {Case{price, 0, "tap GetGun1AmmoButton", 1},
                             {price - 1, 0, "tap GetGun1AmmoButton", 0},
                             {100, 0, "hold GetGun1AmmoButton 1", 4},
                             {100, 52, "hold GetGun1AmmoButton 2", 2},
                             {100, 60, "tap GetGun1AmmoButton", 0}}) {
        MenuRun run;
        GameDataScript::setUnlockedGun1Addons(1);
        GameDataScript::setGUN1_TotalAmmo(each.stock);
        enterShop(run, each.balance, "AmmoButton");
        run.script(each.press);
        run.wait(1);
        EXPECT_EQ(GameDataScript::getGUN1_TotalAmmo(), each.stock + each.bought) << each.press << " at " << each.stock;
        EXPECT_EQ(GameDataScript::getRemainingZadeDirudo(), each.balance - each.bought * price);
        EXPECT_FALSE(run.component<Button>("GetBomb1AmmoButton").isClickable());
    }
}

TEST(Shop, TheOffersButtonHidesThePanelItShowed) {
    MenuRun run;
    run.enter("CharacterScene");
    const Vec3 place = run.object("MoreButton").localPosition();
    // Each press must flip the panel: shown, hidden, shown, and hidden again by its own back
    // button. MoreButton has to end where it began.
    for (const char* button : {"MoreButton", "MoreButton", "MoreButton", "MoreZadeDirudo/BackButton"}) {
        const bool wasShown = run.object("MoreZadeDirudo/Blocker").isActive();
        run.tap(button);
        EXPECT_NE(run.object("MoreZadeDirudo/Blocker").isActive(), wasShown) << button;
    }
    EXPECT_EQ(run.object("MoreButton").localPosition(), place);
}

TEST(Shop, PaysEachOfferOnce) {
    MenuRun run;
    enterShop(run, 0, "MoreButton");
    // The number is the balance after the press. The second press of offer 1 adds nothing, offer 2
    // adds 2000, and offer 3 pays its 9000 only at the second press.
    const std::pair<const char*, int> presses[] = {{"freeOffer_1", 500},   {"freeOffer_1", 500},
                                                   {"freeOffer_2", 2500},  {"freeOffer_3", 2500},
                                                   {"freeOffer_3", 11500}, {"freeOffer_4", 20500}};
    for (const auto& [offer, balance] : presses) {
        run.tap(offer);
        EXPECT_EQ(GameDataScript::getRemainingZadeDirudo(), balance) << offer;
    }
    run.script(R"(expect text ZadeDirudoText == "TP: 20,500")");

    // Entering the scene again must not make the offers payable anew, so the same presses leave
    // the balance at 20500.
    run.enter("CharacterScene");
    run.tap("MoreButton");
    run.script("expect text freeOffer_1/Gift == Waiting...\nexpect text freeOffer_3/Gift == \"Offer Taken\"");
    for (const auto& press : presses) run.tap(press.first);
    EXPECT_EQ(GameDataScript::getRemainingZadeDirudo(), 20500);
}

}  // namespace
}  // namespace zel
