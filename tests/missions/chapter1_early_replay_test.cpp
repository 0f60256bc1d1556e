/*
 * Starts each mission as new and as already won, and compares the soldiers and the money found
 * there.
 */
#include "state/game_data.h"
#include "state/mission/mission_monitor.h"
#include "support/test_run.h"

namespace zel {
namespace {

// A money of 0 means that the visit ends after the soldiers are counted.
struct Visit {
    int mission;
    bool isReplay;
    int soldiers;
    int money = 0;
};

TEST(Chapter1Early, ReplaysBringMoreSoldiersAndLessMoney) {
    const Visit visits[] = {{1, false, 2},      {1, true, 3},      {2, false, 4},       {2, true, 6},
                            {3, false, 4, 500}, {3, true, 6, 100}, {4, false, 3, 1000}, {4, true, 4, 100}};
    for (const Visit& visit : visits) {
        SCOPED_TRACE(fmt::format("mission {}, replay {}", visit.mission, visit.isReplay));
        TestRun game;
        // A stored clear time is what makes the visit a replay, so it must be set before the
        // mission starts.
        if (visit.isReplay)
            game.script(fmt::format("setting MissionClearTime_Chapter1Mission_{} float 90", visit.mission));
        game.start(fmt::format("Mission_{}", visit.mission));
        game.wait(1);
        EXPECT_EQ(game.component<MissionMonitor>("MissionMonitor").numOfEnemies, visit.soldiers);
        game.script(fmt::format("expect count AI_Enemy == {}", visit.soldiers));
        if (visit.money == 0) continue;

        game.script(fmt::format("expect text Money/Label == \"{} TP\"", visit.money));
        const int before = GameDataScript::getRemainingZadeDirudo();
        // Puts the player on the money to pick it up. Only the gain is compared, so the starting
        // balance does not matter.
        GameDataScript::mainPlayer->setPosition(game.object("Money").position());
        game.wait(2);
        EXPECT_EQ(GameDataScript::getRemainingZadeDirudo() - before, visit.money);
    }
}

}  // namespace
}  // namespace zel
