/*
 * Checks how items move between the item buttons and the slots of an armour. The fixture grants
 * all upgrades but the armours. A test then stores a list, opens the first slot, taps items and
 * compares the list that the menu stored.
 */
#include "menus/menu_run.h"
#include "menus/shop/catalogue.h"
#include "platform/ui.h"

namespace zel {
namespace {

/// A stored list that begins with these entries.
std::string listOf(std::vector<std::string> items) {
    // Pads to 15 entries: one gun gives "zero-buttons_Gun1-" and then "empty-" fourteen times.
    items.resize(15, "empty");
    std::string text = "zero-";
    for (const std::string& item : items) text += item + "-";
    return text;
}

class Loadout : public testing::Test {
protected:
    // The member run is built before this body, so the grants are made within a run that already
    // exists.
    Loadout() {
        GameDataScript::selectedMissionString = "Training_5";
        for (const shop::Upgrade& upgrade : shop::catalogue()) {
            if (!upgrade.button.starts_with("buttons_Armor")) upgrade.grant();
        }
    }

    void openWith(const std::string& baseArmorList) {
        // Stored before the scene is entered, so that the menu starts from this list.
        keys::armorItems.set(baseArmorList, "0");
        run.enter("CharacterScene");
        run.tap("Slot1");
    }

    static std::string stored(int armor = 0) { return GameDataScript::getArmorItems(armor); }

    MenuRun run;
};

TEST_F(Loadout, ItemsGoToTheFirstFreeSlotThatIsOpen) {
    openWith(listOf({"buttons_Gun1", "buttons_Gun2", "buttons_Gun3", "buttons_Gear1"}));
    // Slots 1 to 4 are taken, so the bomb goes to the fifth. The gear then finds no open slot and
    // the list stays as it was.
    run.tap("WeaponsSelection/buttons_Bomb1");
    run.tap("specialGears/buttons_Gear2");
    EXPECT_EQ(stored(), listOf({"buttons_Gun1", "buttons_Gun2", "buttons_Gun3", "buttons_Gear1", "buttons_Bomb1"}));

    // Tapping a filled slot empties it, and the gear takes that gap. Gun2 can then be chosen
    // again, while Gun1 is still carried and cannot.
    run.tap("Slot2");
    run.tap("specialGears/buttons_Gear2");
    EXPECT_EQ(stored(), listOf({"buttons_Gun1", "buttons_Gear2", "buttons_Gun3", "buttons_Gear1", "buttons_Bomb1"}));
    EXPECT_TRUE(run.component<Button>("guns/buttons_Gun2").isClickable());
    EXPECT_FALSE(run.component<Button>("guns/buttons_Gun1").isClickable());
}

TEST_F(Loadout, TheCopyInASlotIsNoButton) {
    openWith(listOf({"buttons_Gun1"}));
    run.script("send buttons_Gun1(Clone) Clicked\nexpect text buttons_Gun1(Clone)/Count == 10");
    EXPECT_EQ(stored(), listOf({"buttons_Gun1"}));
    run.tap("Slot1");
    EXPECT_EQ(stored(), listOf({}));
}

TEST_F(Loadout, AnArmourThatIsNotOwnedCanOnlyBeLookedAt) {
    GameDataScript::setUnlockArmor(1);
    openWith(listOf({"buttons_Gun1"}));
    run.tap("WeaponsSelection/BackButton");
    run.tap("BaseArmor/buttons_Armor2");
    // Looking at armour 2 selects nothing, and even a click sent straight to an item leaves the
    // list of armour 0 alone.
    run.script("send guns/buttons_Gun2 Clicked\nexpect active LockedText == true\nexpect setting BaseArmor == none");
    EXPECT_EQ(stored(), listOf({"buttons_Gun1"}));
    EXPECT_FALSE(run.component<Button>("PlayButton").isClickable());

    run.tap("BaseArmor/buttons_Armor1");
    // Armour 1 has its own list, and the gun lands in its first slot although the tenth was
    // tapped.
    run.tap("Slot10");
    run.tap("guns/buttons_Gun1");
    run.script("expect setting BaseArmor == 1\nexpect text ArmorName == \"HEAVY ARMOR\"\nexpect text ArmorValue == 15");
    EXPECT_EQ(stored(1), listOf({"buttons_Gun1"}));
    EXPECT_TRUE(run.component<Button>("PlayButton").isClickable());
}

TEST_F(Loadout, ADamagedListIsReadAsFifteenSlots) {
    // The first entry stands in the place of "zero" and is dropped, so Gun2 is lost in the second
    // case. In the third, unknown names count as empty, and Gun3 comes after the fifteenth slot.
    const std::pair<std::string, std::string> cases[] = {
        {"", listOf({"buttons_Bomb1"})},
        {"buttons_Gun2-buttons_Gun1", listOf({"buttons_Gun1", "buttons_Bomb1"})},
        {listOf({"buttons_Gun1(Clone)", "guns"}) + "buttons_Gun3--", listOf({"buttons_Bomb1"})},
    };
    for (const auto& [damaged, mended] : cases) {
        openWith(damaged);
        run.tap("WeaponsSelection/buttons_Bomb1");
        EXPECT_EQ(stored(), mended) << damaged;
    }
}

}  // namespace
}  // namespace zel
