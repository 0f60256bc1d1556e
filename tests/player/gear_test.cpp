/*
 * Checks the gear panel, armours, powered gear, bombs and the suit in the scene gear_range, and a
 * preview of the player without battery or HUD. Range writes the loadout into the settings, loads
 * the scene and offers short ways to the player's life and battery; the tests then act through
 * script lines or messages and read back objects, fields and charge. Much of the state is static
 * in GameDataScript and PlayerArmorManager and outlives a scene, so several checks turn on what a
 * reload or a change of body resets.
 */
#include "player/body/rpg_charachter_script.h"
#include "player/gear/bombs/bomb_defusal.h"
#include "player/gear/panel/gear_row.h"
#include "player/suit/hud_armor_player_script.h"
#include "player/suit/player_armor_manager.h"
#include "player/weapons/hit_scan.h"
#include "state/game_data.h"
#include "support/test_run.h"

namespace zel {
namespace {

using Game = GameDataScript;

/// The scene `gear_range`, in an armour with these buttons in its slots and with two bombs.
class Range : public TestRun {
public:
    // The settings have to be written before restart() loads the scene that uses them. For armour
    // 2 with Gear1 and Gear2, ArmorItems_2 becomes "zero-buttons_Gear1-buttons_Gear2".
    Range(int armor, std::initializer_list<std::string_view> items) {
        std::string slots = "zero";
        for (const std::string_view item : items) slots += fmt::format("-buttons_{}", item);
        script(fmt::format("setting BaseArmor int {0}\nsetting ArmorItems_{0} string {1}", armor, slots));
        script("setting TotalBombs int 2");
        Game::selectedMissionString = "Training_9";
        restart();
    }

    // Loads the scene again within the same run, so the settings stay as they are and static state
    // carries over unless the scene resets it.
    void restart() {
        run().loadNow("gear_range");
        script("wait 1.5");
    }

    bool shows(std::string_view path) { return scene::find(path).isSet(); }
    LifeScript& life() { return component<LifeScript>("MainPlayer"); }
    PlayerBatteryGuageScript& battery() { return component<PlayerBatteryGuageScript>("MainPlayer"); }
    void hit(float damage) { Game::mainPlayer->send("BulletHit", damage); }

    // Returns the charge used up while the lines ran, so a drain is positive.
    float drainOf(std::string_view lines) {
        const float before = battery().remainingCharge;
        script(lines);
        return before - battery().remainingCharge;
    }
};

TEST(GearPanel, ShowsOnlyTheLoadoutClosedUpToTheFront) {
    Range range(0, {"Gun2", "Gun1_Bullet1", "Gun2_Bullet3", "Gear1", "Gear3"});
    // A row with a single item needs no slide button, hence none for guns. Gun1_Bullet1 is in the
    // loadout, but its gun is not, so it does not give the bullets a second item either.
    for (const char* hidden : {"buttons_Gun1", "buttons_Gun3", "buttonSlideGun", "gearsPanel2_B1", "buttonSlideBullet",
                               "buttons_Gear2", "buttons_Bomb1", "buttons_Armor1", "gearsPanel3/onoff_light_red"}) {
        EXPECT_FALSE(range.shows(hidden)) << hidden;
    }
    for (const char* front : {"buttons_Gun2", "buttons_Gun2_Bullet3", "buttons_Gear1", "buttons_Armor0"}) {
        EXPECT_NEAR(range.object(front).localPosition().x, gear_row::firstPlaceX, 1e-4) << front;
        EXPECT_TRUE(range.component<Button>(front).isClickable()) << front;
    }
    EXPECT_TRUE(range.shows("buttonSlideGear"));
    // Gear3 is carried but waits behind Gear1 and must not take taps from there.
    EXPECT_FALSE(range.component<Button>("buttons_Gear3").isClickable());
}

TEST(GearPanel, EveryMissionStartsSwitchedOffEvenWithoutThePistol) {
    Range range(1, {"Gun2", "Gun2_Bullet1", "Gear1"});
    range.script("tap buttons_Gun2\ntap buttons_Gun2_Bullet1\ntap buttons_Gear1");
    // All three have to be on before the reload, or finding them off afterwards would prove
    // nothing.
    ASSERT_TRUE(Game::gunSetting.isOn && Game::gun2bulletSetting.isOn && Game::gearSetting.isOn);
    range.restart();
    EXPECT_FALSE(Game::gunSetting.isOn || Game::gun2bulletSetting.isOn || Game::gearSetting.isOn);
    EXPECT_TRUE(Game::armorSetting.isOn) << "Heavy Armor is always on";
}

TEST(GearPanel, FittingsFollowTheAmmunitionByKeyAndByTouch) {
    Range range(0, {"Gun1", "Gun3", "Gun1_Bullet1", "Gun1_Bullet2"});
    range.script("key press 5");
    EXPECT_TRUE(range.shows("laser") && range.shows("suppressor"));
    range.script("key press 3");
    EXPECT_TRUE(range.shows("gun3") && range.shows("gearsPanel2_B3"));
    EXPECT_FALSE(range.shows("suppressor") || range.shows("gearsPanel2_B1"));
    range.script("key press 1");
    EXPECT_TRUE(range.shows("laser"));
    // Sliding alone does not fit the suppressor. It comes with the tap on the ammunition, and the
    // laser goes at the same time.
    range.script("tap buttonSlideBullet\nwait 0.6");
    EXPECT_FALSE(range.shows("suppressor"));
    range.script("tap buttons_Gun1_Bullet1");
    EXPECT_TRUE(range.shows("suppressor"));
    EXPECT_FALSE(range.shows("laser"));
}

TEST(Armor, EachHasItsAttireAndSpeed) {
    struct Case {
        int armor;
        const char *model, *headgear;
        float runSpeed;
    };
    for (const Case& each :
         {Case{0, "player", "beret", 4.2f}, Case{1, "player_vest", "helmet", 4},
          Case{2, "player_dragon", "pouch_BackPack", 3.7f}, Case{3, "player_camo", "stealthHelmet", 4.2f}}) {
        Range range(each.armor, {});
        EXPECT_EQ(range.component<Model>("MainPlayer").model, each.model);
        EXPECT_TRUE(range.shows(each.headgear)) << each.headgear;
        EXPECT_EQ(range.shows("beret"), each.armor == 0);
        EXPECT_EQ(range.component<RpgCharachterScript>("MainPlayer").runSpeed, each.runSpeed);
    }
}

TEST(PoweredGear, DrainsWhileOnAndEndsWithTheBatteryOrTheWearer) {
    struct Case {
        int armor;
        const char *button, *lamp;
        float perSecond;
    };
    for (const Case& each : {Case{2, "Armor2", "gearsPanel3", 10}, Case{3, "Armor3", "gearsPanel3", 5},
                             Case{0, "Gear1", "gearsPanel4", 5}, Case{0, "Gear2", "gearsPanel4", 20}}) {
        for (const bool dies : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, dies: {}", each.button, dies));
            Range range(each.armor, {each.button});
            const std::string tap = fmt::format("tap buttons_{}", each.button);
            const std::string redLamp = fmt::format("{}/onoff_light_red", each.lamp);
            // Gear2 switches itself off at full life. It heals about 50 a second, so from 100 it
            // is far from the full 500 when the measured second ends.
            range.life().remainingLife = 100;
            range.script(tap);
            EXPECT_FALSE(range.shows(redLamp));
            EXPECT_NEAR(range.drainOf("wait 1"), each.perSecond, 0.5);

            dies ? range.hit(5000) : range.battery().DischargeBatt(5000);
            range.script("frames 2");
            // With the battery flat, another tap must not switch the gear on again.
            if (!dies) range.script(tap);
            EXPECT_FALSE(Game::armorSetting.isOn || Game::gearSetting.isOn || range.life().isStealth);
            EXPECT_FALSE(range.shows("SphereArmor") || range.shows("silentRun") || range.shows("dragonHeal"));
            EXPECT_TRUE(range.object(redLamp).activeSelf());
        }
    }
}

TEST(Armor, TheShieldTakesShots) {
    Range range(2, {});
    // The gun is 6 m behind the player at a height of 1, and the same ray is cast twice: it meets
    // the shield while that is up, and the body once it is down.
    Object& gun = range.spawn("{name: Gun, at: [0, 1, -6]}");
    range.script("use shield");
    EXPECT_EQ(hit_scan::classify(hit_scan::aim(gun, gun, 20)->object()), Struck::shield);
    range.script("use shield off");
    EXPECT_EQ(hit_scan::classify(hit_scan::aim(gun, gun, 20)->object()), Struck::body);
}

TEST(Armor, AHitEndsTheCamouflage) {
    Range range(3, {});
    range.script("use camo");
    EXPECT_TRUE(range.life().isStealth);
    EXPECT_FLOAT_EQ(range.component<Model>("MainPlayer").color.a, 0.2f);
    range.hit(20);
    range.script("frames 2");
    EXPECT_FALSE(range.life().isStealth);
    EXPECT_FLOAT_EQ(range.component<Model>("MainPlayer").color.a, 1);
}

TEST(SpecialGear, HealingStopsAtFullLife) {
    Range range(0, {"Gear2"});
    range.life().remainingLife = 300;
    // Healing from 300 to 500 takes 4 s at 20 a second, which makes 80. The fifth second costs
    // nothing because the gear has switched itself off.
    EXPECT_NEAR(range.drainOf("use heal\nwait 5"), 80, 0.01);
    EXPECT_EQ(range.life().remainingLife, 500);
    EXPECT_FALSE(Game::gearSetting.isOn);
}

TEST(SpecialGear, TheLocatorMarksWakingSoldiersOnly) {
    Range range(0, {"Gear3"});
    range.spawn("{name: AI_Enemy_Lifeless, tag: Body}");
    range.spawn("{prefab: humanoid, name: AI_Civilian, at: [5, 0, 5]}");
    // Five seconds of sleep outlast the three of the locator check, so this soldier is still
    // asleep when the markers are looked for.
    range.object("AI_Enemy_Far").send("SleepHit", 5.0f);
    EXPECT_NEAR(range.drainOf("use locator\nwait 3"), 20, 0.01);
    for (const char* name : {"AI_Enemy_Near", "AI_Enemy_Far", "AI_Civilian", "AI_Enemy_Lifeless"}) {
        // Comparing through std::string compares the text; two plain char pointers would be
        // compared by address.
        EXPECT_EQ(range.object(name).child("EnemyMarker(Clone)").isSet(), name == std::string("AI_Enemy_Near")) << name;
    }
    range.script("wait 23");
    EXPECT_FALSE(range.shows("EnemyMarker(Clone)"));
}

TEST(Bombs, OnlyAFullHoldByALivingPlayerPlacesOne) {
    Range range(0, {"Bomb1"});
    // Two holds of 2.9 s must not add up to one. The full time lies between that and the 3.2 s
    // used further down.
    range.script("hold buttons_Bomb1 2.9\nhold buttons_Bomb1 2.9\nexpect text bombsCount == 2");
    range.script("bomb\nexpect text bombsCount == 1\nexpect count PlacedBomb == 1");
    // The shop promises 30 s.
    range.script("expect field PlacedBomb(Clone) C4EBombScript.explodeCounter > 1490");
    EXPECT_EQ(tally.playerBombPlanted, 1);

    range.script("remove PlacedBomb(Clone)");
    // With no bomb left, even a full hold places none.
    Game::gearRemainingBomb = -1;
    range.script("hold buttons_Bomb1 3.2");
    Game::gearRemainingBomb = 1;
    // The key is down for 2.8 + 0.4 = 3.2 s, long enough for a living player, but he dies before
    // the time is full. The messages sent to the button afterwards try to get round that, and the
    // count has to stay at 1.
    range.script("key down B\nwait 2.8");
    range.hit(5000);
    range.script("wait 0.4\nkey up B\nsend buttons_Bomb1 ButtonDown\nsend buttons_Bomb1 Clicked\nwait 0.5");
    EXPECT_EQ(tally.playerBombPlanted, 1);
    // The death animation must still be running; placing a bomb would have put another in its
    // place.
    EXPECT_TRUE(range.component<Animation>("MainPlayer").isPlaying(clips::ANIM_DIE_G1));
}

TEST(Bombs, DefusingTakesOneUnbrokenHold) {
    Range range(0, {});
    range.spawn(
        "{name: TimeBomb, at: [0, 0, 0.7], C4EBombScript: {isTimeBomb: true, isDefusable: true, timeTickSec: 60}}");
    range.spawn(
        "{name: FarBomb, at: [6, 0, -4], C4EBombScript: {isTimeBomb: true, isDefusable: true, timeTickSec: 90}}");
    // Letting go starts the time afresh: two holds of 5.6 s leave the bomb running, and a single
    // one of 5.8 s stops it. The two frames in between let the release be noticed.
    range.script(R"(wait 0.5
        expect text BombDefusal/Timer contains 00:59.
        hold BombDefusal/Button 5.6
        frames 2
        hold BombDefusal/Button 5.6
        expect field TimeBomb C4EBombScript.isStopped == false
        frames 2
        hold BombDefusal/Button 5.8
        expect field TimeBomb C4EBombScript.isStopped == true
        defuse
        expect field FarBomb C4EBombScript.isStopped == true
        go 0 -6
        expect active BombDefusal == false)");
}

TEST(Suit, SharesThePilotsBatteryAndLocksHisGear) {
    Range range(2, {"Gear1", "Gear2"});
    // Draining 100 first tells a shared battery from a fresh, full one. The 30 used inside the
    // suit must likewise be missing after the pilot gets out.
    range.battery().DischargeBatt(100);
    const float charge = range.battery().remainingCharge;
    range.script(
        "enter MainPlayer_Armor\ntap buttons_Armor2\ntap buttons_Gear1\ntap buttonSlideGear\ntap buttonSlideArmor");
    EXPECT_FALSE(Game::armorSetting.isOn || Game::gearSetting.isOn);
    for (const char* row : {"gearsPanel3", "gearsPanel4"})
        EXPECT_EQ(range.object(row).localPosition().x, gear_row::closedX);
    EXPECT_EQ(range.battery().remainingCharge, charge);
    range.battery().DischargeBatt(30);
    range.script("eject");
    EXPECT_EQ(range.battery().remainingCharge, charge - 30);
}

TEST(Suit, NeitherHealsItsPilotNorKeepsHisControlsHeld) {
    Range range(0, {});
    range.life().remainingLife = 120;
    range.script("enter MainPlayer_Armor");
    EXPECT_EQ(range.life().remainingLife, 120);

    range.script("key down W\nwait 0.3\nkey down Space\nframes 2");
    // The evade has to be under way when G is pressed, since W and Space come up only after that.
    // Otherwise the last check would pass without a held control to forget.
    ASSERT_TRUE(range.component<RpgCharachterScript>("MainPlayer").isEvading);
    range.script("key press G\nkey up W\nkey up Space\nwait 0.1");
    EXPECT_FALSE(range.component<RpgCharachterScript>("MainPlayer_Armor").isEvading);
}

TEST(Suit, AWreckThrowsItsPilotOutAlive) {
    Range range(0, {});
    range.script("enter MainPlayer_Armor");
    // One hit of 600 would kill a pilot with 500 life, but the suit takes it and has 400 left. The
    // second hit wrecks the suit, and the pilot still comes out with his full 500.
    range.hit(600);
    EXPECT_EQ(PlayerArmorManager::activeArmorManager->armorLife, 400);
    range.hit(600);
    range.script("wait 1.5\nexpect field MainPlayer_Armor LifeScript.isDead == true\ntap ArmorUI/Button\nwait 1");
    EXPECT_FALSE(HudArmorPlayerScript::isArmorActive || Game::isEndGame);
    EXPECT_EQ(Game::mainPlayer->layer(), layers::player);
    EXPECT_EQ(range.life().remainingLife, 500);
    EXPECT_TRUE(range.shows("hudCrosshair"));
    range.script("go 0 0");

    range.restart();
    // Both are static and would still refer to objects of the old scene if loading did not clear
    // them.
    EXPECT_FALSE(PlayerArmorManager::activeArmorManager.isSet() || PlayerArmorManager::origPlayer.isSet());
}

TEST(Preview, ShowsGearWithNoBatteryAndNoHud) {
    TestRun run;
    run.load("objects: [{prefab: preview_player}]");
    run.script("frames 3");
    // The battery is marked as empty on purpose: in the preview, armour and gear have to come on
    // all the same.
    run.component<PlayerBatteryGuageScript>("MainPlayer").isDischarged = true;
    run.script(R"(send MainPlayer setGun3
        send MainPlayer setArmor2 1
        send MainPlayer setGear1 1
        wait 1
        expect active gun3 == true
        expect active SphereArmor == true
        expect active silentRun == true)");
}

}  // namespace
}  // namespace zel
