/*
 * Supplies the shared MissionFailure test with five losses from chapter 3 missions 2, 4 and 5.
 * Some are brought about by moving or hitting something, while two have an empty staging script
 * and simply run out the clock.
 */
#include "missions/failure_case.h"

namespace zel {
namespace {

// The truck must first become active and then come within 40 of the player before its body is hit,
// so that row depends on the order of its three steps.
const FailureCase cases[] = {
    {"Mission2_WrongTruck", "Chapter3-Mission_2", "place MainPlayer 8 0 6", "Wrong Truck\nMission Failed!",
     "send AI_Enemy_Soldier_1 SleepHit 5\nsend AI_Enemy_Soldier_2 SleepHit 5"},
    {"Mission2_TruckDestroyed", "Chapter3-Mission_2",
     "until 90 active AI_Vehicle_Target == true\nuntil 30 distance MainPlayer AI_Vehicle_Target < 40\n"
     "send AI_Vehicle_Target/Body BulletHit 9999",
     "You destroyed the truck\nMission Failed!",
     "wait 1\nsend AI_Enemy_Soldier_5 SleepHit 5\nsend AI_Enemy_Officer_1 SleepHit 5"},
    {"Mission2_GotAway", "Chapter3-Mission_2", "", "The truck got away.\n Mission Failed!"},
    {"Mission4_MessageMissed", "Chapter3-Mission_4", "", "Message transmitted,\nMission Fail!",
     "place MainPlayer 0 6.3 14.8\nwait 1"},
    {"Mission5_PrisonerDrowned", "Chapter3-Mission_5", "place AI_Civilian_Officer -14 0 -11.2",
     "An important prisoner died.\n Mission Fail!", "place MainPlayer 8 0 20\nwait 1"},
};

INSTANTIATE_TEST_SUITE_P(Chapter3Early, MissionFailure, testing::ValuesIn(cases), nameOfFailure);

}  // namespace
}  // namespace zel
