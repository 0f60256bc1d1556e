/*
 * Checks the rules of the stored game data and of the small calculations around it: time texts,
 * limits, damaged values, loadouts, best times, scene names, weapon damage and bonuses. Tests that
 * touch the store open a TestRun first, and several write raw settings to imitate old or broken
 * data before they call the game's own functions. The pure calculations need no run and go through
 * tables of inputs and results, chosen mostly at the edges where a result changes.
 */
#include <climits>

#include "flow_run.h"
#include "platform/settings.h"
#include "state/mission/bonuses.h"
#include "state/mission_keys.h"
#include "state/text.h"
#include "state/weapon_damage.h"

namespace zel {
namespace {

TEST(TimeText, TimerRoundsAndCarries) {
    // Rounding comes before the split into minutes, so 119.97 carries over to 02:00.0 and not to
    // 01:60.0. A half rounds up, as 7.25 does, minutes may grow to three digits, and a negative
    // time shows as zero.
    const std::pair<float, const char*> cases[]{{0, "00:00.0"},      {7.3f, "00:07.3"},  {7.25f, "00:07.3"},
                                                {75, "01:15.0"},     {6000, "100:00.0"}, {119.97f, "02:00.0"},
                                                {125.3f, "02:05.3"}, {-3, "00:00.0"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(timerText(seconds), text) << seconds;
}

TEST(TimeText, StampsAndSpansReadBackOrAreRefused) {
    for (const char* text : {"01/01/0001 00:00:00", "02/29/2028 23:59:59"})
        EXPECT_EQ(stampText(*parseStamp(text)), text);
    for (const char* text : {"00:00:00", "1.02:03:04", "00:12:34.5670000"}) EXPECT_EQ(spanText(*parseSpan(text)), text);
    // Refused are a day that February lacks, a month and day without leading zeros, and the hour
    // 24.
    for (const char* text : {"", "02/30/2026 10:00:00", "1/1/2026 10:00:00", "01/01/2026 24:00:00"}) {
        EXPECT_FALSE(parseStamp(text)) << text;
    }
    // Refused are a lone number, a negative span, 60 minutes, a point with no digits after it, and
    // more days than a span can hold.
    for (const char* text : {"", "12", "-00:00:01", "00:60:00", "00:00:00.", "99999999999.00:00:00"}) {
        EXPECT_FALSE(parseSpan(text)) << text;
    }
}

TEST(GameData, CommitsCountPlayTimeFromTheStoredTotal) {
    TestRun game;
    // A stamp that cannot be read counts as the earliest time, and the first commit must not turn
    // that into centuries of play: the total stays at one hour.
    settings::setString("TimeSaved", "yesterday");
    settings::setString("TotalPlaytime", "01:00:00");
    EXPECT_EQ(Game::getSavedTimeStamp(), earliestTime);

    Game::SavePlayerPrefsCommit();
    EXPECT_EQ(settings::text("TotalPlaytime"), "01:00:00");
    // Ninety seconds on the clock raise the total from 01:00:00 to 01:01:30.
    game.run().moveWallClock(90);
    Game::SavePlayerPrefsCommit();
    EXPECT_EQ(settings::text("TotalPlaytime"), "01:01:30");
    EXPECT_EQ(settings::text("TimeSaved"), "01/01/2026 10:11:30");
    EXPECT_EQ(Game::getCurrentTimeSec(), 2880 + 10 * 120 + 11 * 60 + 30);
}

TEST(GameData, ValuesKeepTheirLimits) {
    TestRun game;
    // A fresh store holds 3000. The refused debit must take nothing, or the exact one after it
    // would fail.
    EXPECT_FALSE(Game::debitZadeDirudo(3001));
    EXPECT_TRUE(Game::debitZadeDirudo(3000));
    // A second credit of INT_MAX would overflow a plain int sum, so the overall sum stops at
    // INT_MAX, and the remaining one has its own lower cap.
    Game::creditZadeDirudo(INT_MAX);
    Game::creditZadeDirudo(INT_MAX);
    EXPECT_EQ(Game::getRemainingZadeDirudo(), 999'999'999);
    EXPECT_EQ(Game::getOverallZadeDirudo(), INT_MAX);

    Game::setRemainingLife(-50);
    Game::addRemainingLife(1000);
    EXPECT_EQ(Game::getRemainingLife(), 501);
    Game::setMaxBattery(800);
    EXPECT_EQ(Game::getmaxBattery(), 500);
}

TEST(GameData, ADamagedValueIsLoggedOnceAndSpoilsNothingElse) {
    TestRun game;
    Game::selectedMissionString = "Training_4";
    // Four values are spoilt in different ways: an armour number out of range, a negative count, a
    // negative time, and a `;`, which is the separator between the fields of a cloud record.
    settings::setInt("BaseArmor", 9);
    settings::setInt("TotalBombs", -3);
    settings::setFloat("MissionClearTime_TrainingTraining_4", -1);
    settings::setString("ArmorItems_0", "zero-a;b-buttons_Gun2");

    // The damaged -3 counts as 0, so adding 1 gives 1 and not -2.
    Game::addTotalBombs(1);
    EXPECT_EQ(Game::getTotalBombs(), 1);
    // The damaged -1 counts as no time at all. Taken as a real best time, it would beat the 50.
    EXPECT_TRUE(Game::setMissionClearTime(50));
    EXPECT_EQ(Game::setBaseWeapon(), 2);
    // A record made from the damaged store must still parse, so the stray `;` must not reach it
    // and split a field in two.
    EXPECT_TRUE(Game::ParseCloudData(Game::GetAllPrefsData()));
    // The values are read several times above, yet each of the four is logged once.
    EXPECT_EQ(log::count("is damaged"), 4);
}

TEST(GameData, TheLowestItemOfTheLoadoutWinsAndTrainingLeavesItAlone) {
    TestRun game;
    Game::selectedMissionString = "Training_4";
    Game::setSelectedBaseArmor(2);
    // Gun3 and Bullet3 come first in the list, so taking the first match would give the wrong
    // answer. The mission is still Training_4 here, where the loadout is stored.
    Game::setArmorItems(2, {"buttons_Gun3", "buttons_Gun2", "buttons_Gun1_Bullet3", "buttons_Gun1_Bullet2"});
    Game::gearSetting.setState(3);

    Game::selectedMissionString = "Training_3";
    EXPECT_EQ(Game::setBaseWeapon(), 0);
    // In Training_3 this call must change nothing. The later result of 2 for Mission_1 proves that
    // the old list is still there.
    Game::setArmorItems(2, {"zero"});

    Game::selectedMissionString = "Mission_1";
    EXPECT_EQ(Game::setBaseWeapon(), 2);
    EXPECT_EQ(Game::gun1bulletSetting.getState(), 2);
    // The list names no gear, so the 3 set by hand stays.
    EXPECT_EQ(Game::gearSetting.getState(), 3);
}

TEST(GameData, BestTimesOnlyImproveAndSumWithoutTheGamble) {
    TestRun game;
    EXPECT_TRUE(Game::setMissionClearTime(95.5f));
    // An equal time is no improvement, so the second call reports false.
    EXPECT_FALSE(Game::setMissionClearTime(95.5f));
    EXPECT_TRUE(Game::setMissionClearTime(80));
    settings::setFloat("MissionClearTime_TrainingTraining_13", 1000);
    settings::setFloat("MissionClearTime_TrainingTraining_20", 5);
    // The best time of 80 and the 5 of mission 20 make 85, while the 1000 of mission 13 is left
    // out.
    EXPECT_EQ(Game::getChapterTotalTime("Training", 20), 85);
    EXPECT_EQ(Game::getMissionString(), "TRAINING 01");
}

TEST(MissionKeys, ScenesAreNamedByChapter) {
    EXPECT_EQ(MissionKeys::of("Training", 5).sceneName(), "Training_5");
    EXPECT_EQ(MissionKeys::of("Chapter3", 7).sceneName(), "Chapter3-Mission_7");
    // Scenes of Chapter1 carry no chapter in their name, so a bare `Mission_7` belongs there, and
    // number 21 is past the last mission.
    EXPECT_EQ(MissionKeys::ofScene("Mission_7")->chapter, "Chapter1");
    EXPECT_FALSE(MissionKeys::ofScene("Mission_21"));
}

TEST(WeaponDamageSystem, DamageFallsWithDistanceAndRoundsToEven) {
    // The figures for gun 1 fit half of 100 minus the metres: 40.5 and 39.5 both go to the even
    // 40, and 0.5 goes to 0. At 100 metres the result is 5 instead.
    const std::tuple<float, int, float> cases[]{{0, 2, 90}, {19, 1, 40}, {21, 1, 40},
                                                {99, 1, 0}, {100, 1, 5}, {10, 7, 5}};
    for (const auto& [metres, gun, damage] : cases) EXPECT_EQ(WeaponDamageSystem::getGunDamage(metres, gun), damage);
    EXPECT_EQ(WeaponDamageSystem::getGunRange(2, 30), 17);
    EXPECT_EQ(WeaponDamageSystem::getGunRange(0, 30), 30);
}

TEST(Bonuses, StepAtTheirLimits) {
    // A time exactly at the limit still earns the bonus, but a time of 0 earns nothing.
    EXPECT_EQ(bonus::forTime(60, 60, 700), 700);
    EXPECT_EQ(bonus::forTime(0, 60, 700), 0);
    // The pay goes in steps, not in proportion: the full life of 500 earns 200, half earns 100, a
    // quarter earns 50, and one point below a quarter earns nothing.
    for (const auto& [life, pay] : {std::pair{500, 200}, {250, 100}, {125, 50}, {124, 0}}) {
        EXPECT_EQ(bonus::forLife(life, 500), pay);
    }
    // The share of enemies killed decides: 2 of 4 earns 100, 2 of 3 earns 50, and 3 of 4 earns
    // nothing. With no enemies there is nothing to spare, so the pay is 0.
    for (const auto& [kills, enemies, pay] : {std::tuple{0, 0, 0}, {2, 3, 50}, {2, 4, 100}, {3, 4, 0}}) {
        EXPECT_EQ(bonus::forRestraint(kills, enemies), pay);
    }
    EXPECT_EQ(groupedText(1'002'003), "1,002,003");
}

}  // namespace
}  // namespace zel
