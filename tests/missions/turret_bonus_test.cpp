/*
 * Wins the turret course three times with a different past and compares the bonus. A stored best
 * time or a single shot brings it from 2800 down to 800.
 */
#include "state/game_data.h"
#include "state/mission/mission_monitor.h"
#include "support/test_run.h"

namespace zel {
namespace {

TEST(TurretCourse, PaysExtraOnlyForAFirstWinWithoutAShot) {
    struct Case {
        float bestTime;
        int shots;
        int bonus;
        const char* status;
    };
    const Case cases[] = {{0, 0, 2800, ""}, {25, 0, 800, ""}, {0, 1, 800, "Gun Shot Detected, No Bonus points."}};
    for (const Case& each : cases) {
        TestRun game;
        // Stored before the mission starts, so that the mission finds it. Zero stands for a course
        // not yet won.
        game.script(fmt::format("setting MissionClearTime_TrainingTraining_19 float {}", each.bestTime));
        game.start("Training_19");
        const MissionMonitor& monitor = game.component<MissionMonitor>("MissionMonitor");
        // The counter is static and is set after the start, then given a second to show in the
        // status.
        MissionMonitor::playerGunShots = each.shots;
        game.wait(1);
        EXPECT_EQ(monitor.missionStatString, each.status);

        GameDataScript::mainPlayer->setPosition(monitor.extractionPointObj->position());
        game.wait(1);
        EXPECT_TRUE(ExtractionPointScript::isExtracted);
        EXPECT_EQ(monitor.timeBonusTP, each.bonus);
    }
}

}  // namespace
}  // namespace zel
