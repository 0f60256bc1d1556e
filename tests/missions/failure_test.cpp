/*
 * Plays every listed loss: it starts the mission, brings the failure about, waits for the exact
 * text, and then tries to win and use the exit. Chapter lists supply the cases through
 * MissionFailure.
 */
#include "missions/failure_case.h"
#include "state/game_data.h"
#include "state/mission/mission_monitor.h"

namespace zel {

// Without this, GoogleTest reports a failure when no chapter list is linked in.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(MissionFailure);

// Each chapter lists its cases in a file of its own.
TEST_P(MissionFailure, ShowsItsTextAndCannotBeWon) {
    constexpr float longestTimetable = 150;
    const FailureCase& failure = GetParam();
    TestRun game;
    game.start(failure.scene);
    game.wait(2);
    const MissionMonitor& monitor = game.component<MissionMonitor>("MissionMonitor");
    ASSERT_NE(monitor.missionStatString, failure.text) << "the mission is lost from the start";

    game.script(failure.staging);
    ASSERT_TRUE(game.until(longestTimetable, [&] { return monitor.missionStatString == failure.text; }))
        << "the status is \"" << monitor.missionStatString << '"';
    // A failure that can lift again may rightly be won later, so it ends here.
    if (!failure.attemptToWin) return;

    game.script(failure.attemptToWin);
    GameDataScript::mainPlayer->setPosition(monitor.extractionPointObj->position());
    game.wait(1);
    EXPECT_FALSE(ExtractionPointScript::isExtracted);
}

}  // namespace zel
