/*
 * Puts seven losses from training missions 15, 16, 18 and 20 through the shared MissionFailure
 * test. In mission 16 the first walker is killed and the other three are put to sleep, so all four
 * are down and only the failure keeps the exit shut. Mission 18 can be lost by waiting alone, and
 * after its courier is killed he must be gone eight seconds later.
 */
#include "missions/failure_case.h"

namespace zel {
namespace {

// Any of the men in a line-up may be the enemy, so its failures are in line_up_test.cpp.
const FailureCase cases[] = {
    {"Training15_Spotted", "Training_15", "place MainPlayer -7 0 -2", "You've been spotted. \nMission Failed!"},
    {"Training15_SoldierDown", "Training_15", "send AI_Enemy_Sentry2 SleepHit 5",
     "You shot down a soldier. \nMission Failed!"},
    {"Training16_CivilianDown", "Training_16", "send AI_Civilian_Man SleepHit 5\nsend AI_Enemy_Walker1 BulletHit 999",
     "You shot down a civilian. \nMission Failed!",
     "send AI_Enemy_Walker2 SleepHit 5\nsend AI_Enemy_Walker3 SleepHit 5\nsend AI_Enemy_Walker4 SleepHit 5"},
    {"Training16_EnemyKilled", "Training_16", "send AI_Enemy_Walker1 BulletHit 999",
     "You killed an enemy. \nMission Failed!",
     "send AI_Enemy_Walker2 SleepHit 5\nsend AI_Enemy_Walker3 SleepHit 5\nsend AI_Enemy_Walker4 SleepHit 5"},
    {"Training18_GotAway", "Training_18", "", "Target enemy got away. \nMission Failed!"},
    {"Training18_Killed", "Training_18", "send AI_Enemy_Courier BulletHit 999",
     "You killed the target. \nMission Failed!", "wait 8\nexpect count AI_Enemy_Courier == 0"},
    {"Training20_Alarm", "Training_20", "spawn noise_pistol 0 0 8 SoundTagHGun1(Clone)",
     "Civilians Died. \nMission Failed!",
     "send AI_Enemy_Jailer SleepHit 5\nsend AI_Enemy_Sergeant SleepHit 5\nsend AI_Enemy_Gateman SleepHit 5\n"
     "send AI_Enemy_Roundsman SleepHit 5\nsend AI_Enemy_Cook SleepHit 5"},
};

// The prefix sets these cases apart from the other lists that fill the same suite.
INSTANTIATE_TEST_SUITE_P(TrainingLate, MissionFailure, testing::ValuesIn(cases), nameOfFailure);

}  // namespace
}  // namespace zel
