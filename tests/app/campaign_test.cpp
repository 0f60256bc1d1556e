// The whole game from an empty user folder: every mission, through the real menus, on earned money.

#include "menus/shop/catalogue.h"
#include "missions/mission_table.h"
#include "platform/input/simulated.h"
#include "platform/ui.h"
#include "state/text.h"
#include "support/test_run.h"

namespace zel {
namespace {

/// A walkthrough's play, and what its set-up takes for granted.
struct Plan {
    // The lines after `start`; those before it are the set-up that the other fields sum up.
    playtest::Script play;
    std::vector<const shop::Upgrade*> upgrades;
    std::map<const shop::Stock*, int> stocks;
    int armor = 0;
    std::vector<std::string> items;
};

std::vector<std::string> itemsInSlots() {
    // "zero-buttons_Gun1-buttons_Bomb1-" gives buttons_Gun1 and buttons_Bomb1. The order is kept,
    // so two loadouts are equal only if their items come in the same order.
    std::vector<std::string> items =
        splitText(GameDataScript::getArmorItems(GameDataScript::getSelectedBaseArmor()), '-');
    std::erase_if(items, [](const std::string& item) { return !item.starts_with("buttons_"); });
    return items;
}

Plan planFor(const MissionInfo& mission) {
    // The set-up lines are played in a scratch run and the plan is read from the state they leave.
    // The campaign can then buy the same things instead of being given them. A walkthrough needs a
    // `start` line, since the play begins at the one after it.
    const playtest::Script script =
        playtest::readScript(testsFolder() / "walkthroughs" / (mission.keys.sceneName() + ".play"));
    const auto start =
        std::ranges::find_if(script, [](const playtest::Line& line) { return line.words[0] == "start"; });
    TestRun scratch({.isFair = true});
    scratch.play({script.begin(), start});
    GameDataScript::selectedMissionString = mission.keys.mission;

    Plan plan{
        .play = {start + 1, script.end()}, .armor = GameDataScript::getSelectedBaseArmor(), .items = itemsInSlots()};
    for (const shop::Upgrade& upgrade : shop::catalogue()) {
        if (upgrade.isOwned()) plan.upgrades.push_back(&upgrade);
    }
    for (const shop::Stock* stock : shop::stocks::all) plan.stocks[stock] = stock->count();
    return plan;
}

// Wins missions in one run that lasts for the whole campaign, so money, upgrades, stocks and wear
// carry over from one mission to the next. It acts through the menus, and reads the game's state
// to decide what to tap and to check that it worked.
class Campaigner {
public:
    void begin() { game.script("start\nuntil 15 active PlayButton == true\nwait 1\ntap PlayButton"); }

    void playMission(const MissionInfo& mission, const Plan& plan) {
        choose(mission);
        // Unarmed training goes straight from the mission list to its scene, with no stop where
        // things could be bought.
        if (!GameDataScript::isUnarmedTrainingSelected()) prepare(plan);
        game.script("until 5 scene == " + mission.keys.sceneName());
        game.play(plan.play);
        game.wait(1);
        tap("RESULTDialog/NextButton");
        // This dialog follows the result, and the chapter's last mission would stay stuck behind
        // it.
        if (mission.completesChapter) tap("ChapterCompleteDialog/NextButton");
    }

private:
    /// With more than this in hand, the player pays for refills instead of resting.
    static constexpr int comfortableBalance = 60000;

    // The extra 3.5 s let the new scene settle before the first tap.
    void arriveIn(std::string_view name) { game.script(fmt::format("until 5 scene == {}\nwait 3.5", name)); }
    void tap(std::string_view path) { game.script(fmt::format("tap {}\nwait 1", path)); }

    /// The button of that name below a panel.
    void tapIn(std::string_view panel, std::string_view name) {
        // Searches below one panel, as the same button name may occur in several. The full path
        // goes into the script in quotes, so that a space in it does not split it.
        for (const Ref<Button>& button : game.object(panel).getAllBelow<Button>()) {
            if (button->name() == name) return tap('"' + button->object().path() + '"');
        }
        throw playtest::LineFailed(fmt::format("{} has no {}", panel, name));
    }

    void scrollToAndTap(const std::string& path) {
        const Button& button = game.component<Button>(path);
        simulated::mouseMove({0.25f, 0.5f});
        // Up to 100 notches one way, then 100 back, so an entry is found on either side of where
        // the list stands. At 0.3 s a notch the search ends after a minute at most.
        for (int notch = 0; notch < 200 && !button.isClickable(); ++notch) {
            simulated::mouseWheel(notch < 100 ? -1 : 1);
            game.wait(0.3f);
        }
        game.wait(0.5f);
        tap(path);
    }

    void choose(const MissionInfo& mission) {
        if (mission.keys.chapter != chapter) {
            // Before the first mission the game is already on its way to the chapters. Later it
            // stands in the mission list and has to go back first.
            if (!chapter.empty()) {
                arriveIn("MissionSelectScene");
                tap("BackButton");
            }
            chapter = mission.keys.chapter;
            arriveIn("ChaptersScene");
            // Panels are numbered from 0 in the order of `chapterKeys`.
            scrollToAndTap(
                fmt::format("ChapterPanel{}", std::ranges::find(chapterKeys, chapter) - chapterKeys.begin()));
            tap("NextButton");
        }
        arriveIn("MissionSelectScene");
        scrollToAndTap(fmt::format("panel-{}-{}", chapter, mission.keys.mission));
        game.script("tap NextButton");
    }

    // Upgrades come before the loadout, which may be made of them. Recovery comes last, so that
    // its choice rests on the money the purchases have left.
    void prepare(const Plan& plan) {
        arriveIn("CharacterScene");
        buyUpgrades(plan);
        equip(plan);
        buyAmmunition(plan);
        recover();
        game.script("tap PlayButton");
    }

    void buyUpgrades(const Plan& plan) {
        const bool isAllOwned = std::ranges::all_of(plan.upgrades, &shop::Upgrade::isOwned);
        // The shop can be open on arrival. It must then be closed even if there is nothing to buy,
        // so the early return asks for both conditions.
        const bool isShopOpen = game.object("WeaponsUpgrades/BackButton").get<Button>()->isClickable();
        if (isAllOwned && !isShopOpen) return;
        if (!isShopOpen) tap("UpgradesButton");
        for (const shop::Upgrade* upgrade : plan.upgrades) {
            if (upgrade->isOwned()) continue;
            tapIn("WeaponsUpgrades", upgrade->button);
            tap("OKButton");
            // A purchase that fails shows in no other way here than that the upgrade is still not
            // owned.
            if (!upgrade->isOwned()) throw playtest::LineFailed(fmt::format("cannot afford {}", upgrade->title));
        }
        tap("WeaponsUpgrades/BackButton");
    }

    void equip(const Plan& plan) {
        if (GameDataScript::getSelectedBaseArmor() != plan.armor)
            tapIn("HUDCamera", fmt::format("buttons_Armor{}", plan.armor));
        if (itemsInSlots() == plan.items) return;
        tap("Slot1");  // The first tap only opens the panel.
        // Clears the slots one by one, so that the items below fill them in the plan's order.
        for (int slot = 1; slot <= GameDataScript::selectedAvailableSlot; ++slot) tap(fmt::format("Slot{}", slot));
        for (const std::string& item : plan.items) tapIn("WeaponsSelection", item);
        tap("WeaponsSelection/BackButton");
        if (itemsInSlots() != plan.items) throw playtest::LineFailed("the loadout does not fit");
    }

    void buyAmmunition(const Plan& plan) {
        tap("AmmoButton");
        for (const shop::Stock* stock : shop::stocks::all) {
            // With 5 planned and 3 in hand it taps twice. With more in hand than planned it does
            // not tap at all, and the surplus stays.
            for (int missing = plan.stocks.at(stock) - stock->count(); missing > 0; --missing) {
                game.script(fmt::format("tap {}", stock->button));
            }
            if (stock->count() < plan.stocks.at(stock))
                throw playtest::LineFailed(fmt::format("{} sold too little", stock->button));
        }
        tap("AmmoSelection/BackButton");
    }

    void recover() {
        if (GameDataScript::getRemainingZadeDirudo() > comfortableBalance) {
            for (const char* button : {"RefillButton", "healButton", "chargeButton", "LifeBattDialog/BackButton"})
                tap(button);
        } else {
            // Two days (172,800 s) pass on the clock while the game is out of focus, which
            // restores the player for free.
            game.script("wait 8\nfocus off\nclock 172800\nfocus on\nwait 1");
        }
    }

    TestRun game;
    std::string chapter;
};

TEST(LongCampaign, WinsAllHundredMissionsOnEarnedMoney) {
    std::vector<Plan> plans;
    // The plans are all made before the campaign starts. `planFor` changes the game's static
    // state, which would upset a campaign under way.
    for (const MissionInfo& mission : allMissions()) plans.push_back(planFor(mission));

    Campaigner player;
    player.begin();
    for (std::size_t index = 0; index < plans.size(); ++index) {
        const MissionInfo& mission = allMissions()[index];
        // Stops at the first failure, as the following missions count on this one's reward and on
        // the menu it leads to.
        ASSERT_NO_THROW(player.playMission(mission, plans[index])) << mission.keys.sceneName();
        fmt::print("{} won, {} TP in hand\n", mission.keys.sceneName(), GameDataScript::getRemainingZadeDirudo());
    }
}

}  // namespace
}  // namespace zel
