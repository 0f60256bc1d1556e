/*
 * Tests the line-up missions, where one man is the real enemy and the others are suspects. Hits
 * are sent straight to the men, then the status, the exit and the player's balance are read. A
 * last test watches the gates over time.
 */
#include "player/life/hit_messages.h"
#include "playtest/pilot/senses.h"
#include "state/game_data.h"
#include "state/mission/mission_monitor.h"
#include "support/test_run.h"

namespace zel {
namespace {

constexpr const char* realEnemy = "AI_Enemy_GermanSoldier";
constexpr float dart = 5;
constexpr float deadly = 999;

// Returns the first root whose name contains Suspect. The search result is used without a check,
// so the loaded scene must have such a man.
Object& innocentMan() {
    const auto roots = scene::roots();
    return **std::ranges::find_if(roots, [](const Ref<Object>& root) { return root->nameContains("Suspect"); });
}

const std::string& statusOf(TestRun& game) {
    return game.component<MissionMonitor>("MissionMonitor").missionStatString;
}

// The real enemy is dead, yet the wrong man's sleep keeps the exit shut. The loss is not final:
// within 200 seconds the exit must open.
TEST(LineUp, AWrongManAsleepHoldsTheWinBackUntilHeWakes) {
    TestRun game;
    game.start("Training_12");
    game.wait(1);
    innocentMan().send(hits::sleep, dart);
    game.object(realEnemy).send(hits::bullet, deadly);
    game.wait(8);
    EXPECT_EQ(statusOf(game), "You shot down the wrong soldier. \nMission Failed!");
    EXPECT_FALSE(ExtractionPointScript::isExtracted);
    EXPECT_TRUE(game.until(200, [] { return ExtractionPointScript::isExtracted; }));
}

TEST(LineUp, TheStakeIsLostOnceEvenIfTheRealEnemyWasHitFirst) {
    TestRun game;
    game.start("Training_13");
    // The credit comes before the balance is read, so the stake of 5000 can be taken in full and
    // is measured from the right sum.
    GameDataScript::creditZadeDirudo(20000);
    const int before = GameDataScript::getRemainingZadeDirudo();
    game.object(realEnemy).send(hits::bullet, 20.0f);
    game.wait(1);
    game.script("expect field AI_Enemy_GermanSoldier AgentNavMeshScript.noLooking == false");

    Object& victim = innocentMan();
    victim.send(hits::sleep, dart);
    game.wait(1);
    EXPECT_EQ(statusOf(game), "You shot down the wrong soldier. \nMission Failed! \n You Lost 5000TP.");
    EXPECT_EQ(GameDataScript::getRemainingZadeDirudo(), before - 5000);

    // The same man is now killed after being put to sleep. A loss charged per hit would leave the
    // balance 10000 down instead of 5000.
    victim.send(hits::bullet, deadly);
    game.object(realEnemy).send(hits::sleep, dart);
    game.wait(1);
    EXPECT_EQ(GameDataScript::getRemainingZadeDirudo(), before - 5000);
    EXPECT_FALSE(ExtractionPointScript::isExtracted);
}

TEST(LineUp, AGateOpensForTheRealEnemyAndForNobodyElse) {
    for (const char* sceneName : {"Training_12", "Training_13"}) {
        SCOPED_TRACE(sceneName);
        TestRun game;
        game.start(sceneName);
        // Keeps the test from passing when no gate ever opens, since the distance check would then
        // never run.
        bool hasOpened = false;
        for (int second = 0; second < 100; ++second) {
            game.wait(1);
            for (const Ref<Object>& gate : scene::roots()) {
                if (!gate->nameContains("Gate") || !playtest::senses::flag(*gate, "isOpen")) continue;
                hasOpened = true;
                // Gates are looked at once a second for 100 seconds, and an open one must have the
                // real enemy within 3.2 of it.
                ASSERT_LT(gate->distanceTo(game.object(realEnemy)), 3.2f);
            }
        }
        EXPECT_TRUE(hasOpened);
    }
}

}  // namespace
}  // namespace zel
