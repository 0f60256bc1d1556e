/*
 * Sends hits to enemies and to the player and checks the life lost, who sleeps, who dies and when
 * bodies disappear, then how stored life and battery grow back with time or for payment. The
 * sleeping and dead counts are static and cover the whole scene, so tests read them beside the
 * state of a single character. The refill tests write the global stores first and then let a
 * loaded component change them.
 */
#include "player/life/life_links.h"
#include "player/life/saved_store.h"
#include "player/suit/player_armor_manager.h"
#include "player/yard.h"

namespace zel {
namespace {

// Posture is read from the height of the head collider, so this needs a character that has one.
bool isLying(const LifeScript& life) {
    return life.headCollider->position().y < 0.5f;
}

TEST(Life, EachHitTakesItsShare) {
    struct Case {
        const char* message;
        float damage, taken;
    };
    // A melee hit takes 1 even when sent with 0, and a freeze passes whole, while an EMP hit of 30
    // takes 27. The rows that expect 0 also make sure that a weak hit never gives life back.
    const Case cases[] = {{"BulletHit", 50, 47}, {"BulletHit", 0, 0},   {"BulletHitStrong", 2, 1}, {"CannonHit", 3, 0},
                          {"MeleeHit", 0, 1},    {"FreezeHit", 30, 30}, {"EMPHit", 30, 27}};
    Yard game;
    for (const Case& each : cases) {
        const LifeScript& enemy = game.enemy(9);
        enemy.object().send(each.message, each.damage);
        // The loss is that of one hit alone, so each round must start from an enemy with full
        // life. Even a hit that takes nothing has to mark the enemy as attacked.
        EXPECT_EQ(Yard::lost(enemy), each.taken) << each.message;
        EXPECT_TRUE(enemy.isAttacked);
    }
}

TEST(Life, ASleeperIsCountedOnceAndWakesWhenRoused) {
    Yard game;
    LifeScript& enemy = game.enemy(9);
    // The second hit strikes an enemy already asleep and must not raise the count to 2. The long
    // wait shows that sleep does not end by itself within 200 seconds.
    game.script("send AI_Enemy SleepHit 5\nsend AI_Enemy SleepHit 5\nwait 200");
    EXPECT_EQ(LifeScript::enemySleepingCount, 1);
    EXPECT_TRUE(isLying(enemy));
    enemy.WakeUp();
    game.script("wait 6.1");
    EXPECT_EQ(LifeScript::enemySleepingCount, 0);
    EXPECT_FALSE(isLying(enemy));
}

TEST(Life, NobodySleepsOnHisFeet) {
    Yard game;
    LifeScript& enemy = game.enemy(9);
    game.script("send AI_Enemy FreezeHit 1\nsend AI_Enemy SleepHit 5\nwait 35");
    EXPECT_TRUE(isLying(enemy));
    enemy.WakeUp();
    // This hit comes 5.5 seconds after the waking, before the 6.1 seconds that the previous test
    // allows for standing up, so it may catch the enemy halfway.
    game.script("wait 5.5\nsend AI_Enemy SleepHit 5\nwait 5");
    EXPECT_TRUE(isLying(enemy));
}

TEST(Life, TheDeadAreCountedTakeTheirPartnersAlongAndGo) {
    Yard game;
    game.enemy(9, 0, "name: AI_Civilian");
    game.enemy(12).object().add<DoubleDeathScript>().otherLife = game.component<LifeScript>("AI_Civilian");
    // Only the enemy is shot, and the civilian dies through otherLife. He was asleep, so his death
    // must also take him out of the sleeping count. Both bodies are still there after 5 seconds
    // and gone by 5.4.
    game.script("send AI_Civilian SleepHit 5\nsend AI_Enemy BulletHit 9000\nwait 5\nexpect count AI_ == 2");
    EXPECT_EQ(LifeScript::civilianSleepingCount, 0);
    EXPECT_EQ(LifeScript::civilianDeadCount, 1);
    EXPECT_EQ(LifeScript::enemyDeadCount, 1);
    game.script("wait 0.4\nexpect count AI_ == 0");
}

TEST(Life, ThePilotedSuitsPlatingTakesTheBlows) {
    Yard game;
    LifeScript& suit = *game.player().playerLife;
    suit.object().setLayer(layers::suit);
    suit.armor = 10;
    PlayerArmorManager& plating = suit.object().add<PlayerArmorManager>();
    PlayerArmorManager::activeArmorManager = plating;
    game.script("send MainPlayer BulletHit 20");
    EXPECT_EQ(plating.armorLife, 900);
    EXPECT_EQ(Yard::lost(suit), 0);
    // With armor 10 the hit of 20 left the plating at 900. With armor 0 the same hit takes its
    // full 20, leaving 880.
    suit.armor = 0;
    game.script("send MainPlayer BulletHit 20");
    EXPECT_EQ(plating.armorLife, 880);
}

TEST(Life, NeedsNoneOfItsCompanions) {
    TestRun game;
    // The object carries a LifeScript and nothing else, so every hit, the sleep and the death must
    // cope without the other components that a full character has.
    game.load("objects: [{name: AI_Enemy, LifeScript: {life: 900}}]");
    game.script(R"(send AI_Enemy EMPHit 20
        expect field AI_Enemy LifeScript.isEMPhit == true
        send AI_Enemy SleepHit 5
        wait 3
        expect static LifeScript.enemySleepingCount == 1
        send AI_Enemy BulletHit 9000
        wait 5.4
        expect static LifeScript.enemyDeadCount == 1
        expect count AI_Enemy == 0)");
}

TEST(Gauges, AStoredMaximumOfZeroReadsAsTheDefault) {
    TestRun game;
    game.script("setting PlayerMaxLife int 0\nsetting PlayerMaxBattery int 0\nstart player_yard\nwait 3");
    for (const char* bar : {"lifeLine", "battLine"}) EXPECT_NEAR(game.object(bar).localScale().x, 1, 0.01f) << bar;
}

TEST(Regeneration, TimeAwayIsPaidOnceAndTheMenuAddsAPointAtATime) {
    TestRun game;
    for (const SavedStore* store : {&savedLife, &savedBattery}) {
        store->setRemaining(100);
        store->setStartTime(GameDataScript::getCurrentTimeSec() - 1000);
    }
    game.load("objects: [{LifeDisplayScript: {}}]");
    game.script("focus off\nfocus on\nfocus off\nfocus on");
    // Life gains one point per 4 seconds and battery one per 7, so 1000 seconds give 250 and 142
    // whole points. The second return of focus must not pay them again. The 8.2 seconds that
    // follow add two points and one.
    EXPECT_EQ(savedLife.remaining(), 350);
    EXPECT_EQ(savedBattery.remaining(), 242);
    game.script("wait 8.2");
    EXPECT_EQ(savedLife.remaining(), 352);
    EXPECT_EQ(savedBattery.remaining(), 243);
}

TEST(Refill, CostsOnlyWhenItHeals) {
    TestRun game;
    game.load("objects: [{prefab: button, name: healButton, RecoverHealthBattScript: {}}]");
    // Emptying the balance first makes the starting sum exactly 1999, whatever was there before.
    GameDataScript::debitZadeDirudo(GameDataScript::getRemainingZadeDirudo());
    GameDataScript::creditZadeDirudo(1999);
    // The order matters, as the balance runs through all three rows. Full life costs nothing,
    // healing from 10 costs 1000, and the 999 left cannot pay for another, so life stays at 10.
    for (const auto& [before, healed] : {std::pair{500, 500}, {10, 500}, {10, 10}}) {
        savedLife.setRemaining(before);
        game.script("send healButton Clicked");
        EXPECT_EQ(savedLife.remaining(), healed);
    }
    EXPECT_EQ(GameDataScript::getRemainingZadeDirudo(), 999);
}

}  // namespace
}  // namespace zel
