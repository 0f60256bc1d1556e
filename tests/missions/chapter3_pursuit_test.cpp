/*
 * Checks that a pursuit closes the exit and that its effect ends when another mission is loaded.
 * The pursuit flag is static, so each pass begins one mission, gets the player chased, and loads
 * the next scene within the same run.
 */
#include "player/life/life_script.h"
#include "state/game_data.h"
#include "state/mission/mission_monitor.h"
#include "support/test_run.h"

namespace zel {
namespace {

void stepOntoExit(TestRun& game) {
    const MissionMonitor& monitor = game.component<MissionMonitor>("MissionMonitor");
    GameDataScript::mainPlayer->setPosition(monitor.extractionPointObj->position());
    game.wait(0.5f);
}

TEST(Chapter3Pursuit, ShutsTheExitButDoesNotOutliveItsMission) {
    // The first entry reloads the mission that was being played, and its empty script adds no step
    // before the exit.
    const std::pair<const char*, const char*> objectives[] = {
        {"Chapter3-Mission_1", ""},
        {"Chapter3-Mission_3", "place Boulder1 0 0.9 20"},
        {"Chapter3-Mission_4",
         "remove AI_Enemy_Signaller\nset MissionMonitor MissionMonitor.elapsedTime 100\n"
         "place MainPlayer 0 6.3 14.8\nuntil 2 active Transmission == false"},
    };
    for (const auto& [next, meetObjective] : objectives) {
        SCOPED_TRACE(next);
        TestRun game;
        game.start("Chapter3-Mission_1");
        game.script("place MainPlayer 4 0 -12");
        ASSERT_TRUE(game.until(5, [] { return LifeScript::isPlayerOnPursuit; }));
        stepOntoExit(game);
        // This proves that the pursuit really shut the exit. Without it the later success would
        // say nothing about the flag being cleared.
        ASSERT_FALSE(ExtractionPointScript::isExtracted);

        scene::load(next);
        game.wait(2);
        game.script(meetObjective);
        stepOntoExit(game);
        EXPECT_TRUE(ExtractionPointScript::isExtracted);
    }
}

}  // namespace
}  // namespace zel
