/*
 * Hands the shared MissionFailure test seven ways of losing early chapter 2 missions, by a
 * civilian's death or by a train that gets away. Each row pairs the script that loses with one
 * that would otherwise win, and the test runs them in that order.
 */
#include "missions/failure_case.h"

namespace zel {
namespace {

// Shared by missions 8, 9 and 10. The status is compared whole, so the space after the line break
// is part of the match.
constexpr const char* civiliansDied = "Civilians have died.\n Mission failed.";

// An empty staging string means that the loss comes with time alone, as with both trains. Mission
// 9 waits until the status mentions Intel before the clerk is hit, so its objective has moved on
// by then. Mission 10's last row derails the train after the porter's death, which must no longer
// help.
const FailureCase cases[] = {
    // All three have seen the player, so the exit is open when one of them dies.
    {"Mission1_DefectorDied", "Chapter2-Mission_1",
     "set static AgentNavMeshScript.civilianSeenCount 3\nwait 1\nsend AI_Civilian_Defector1 BulletHit 999",
     "Defectors died\nMission failed"},
    {"Mission3_CaptiveDied", "Chapter2-Mission_3", "remove PrisonDoor\nwait 1\nsend AI_Civilian_Captive BulletHit 999",
     "Target civilian have died. Mission failed."},
    {"Mission5_TrainGotAway", "Chapter2-Mission_5", "", "The supply train got away. \n Mission failed.",
     "until 5 field Train TrainEngineScript.isRunning == false"},
    {"Mission8_MechanicDied", "Chapter2-Mission_8", "send AI_Civilian_Welder BulletHit 999", civiliansDied,
     "send AI_Enemy_Roundsman SleepHit 5\nsend AI_Enemy_Gateman SleepHit 5\nsend AI_Enemy_Overseer SleepHit 5\n"
     "send AI_Enemy_Officer SleepHit 5"},
    {"Mission9_CivilianDiedWithTheExitOpen", "Chapter2-Mission_9",
     "place Blueprints 0 0 -18\nplace TrialReports 0 0 -18\n"
     "until 3 field MissionMonitor MissionMonitor.missionStatString contains Intel\n"
     "send AI_Civilian_Clerk BulletHit 999",
     civiliansDied},
    {"Mission10_TrainGotAway", "Chapter2-Mission_10", "", "The train got away. \n Mission failed."},
    {"Mission10_CivilianDied", "Chapter2-Mission_10", "send AI_Civilian_Porter BulletHit 999", civiliansDied,
     "send AI_Enemy_Stepsman SleepHit 5\nsend AI_Enemy_Platformman SleepHit 5\nsend AI_Enemy_Officer SleepHit 5\n"
     "send AI_Enemy_Yardman SleepHit 5\nsend AI_Enemy_Pointsman SleepHit 5\nspawn placed_bomb 23 0 13\n"
     "until 70 field Train TrainEngineScript.isDerailed == true"},
};

INSTANTIATE_TEST_SUITE_P(Chapter2Early, MissionFailure, testing::ValuesIn(cases), nameOfFailure);

}  // namespace
}  // namespace zel
