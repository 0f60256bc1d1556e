/*
 * Sends five training losses to the shared MissionFailure test, most of them by being spotted or
 * by killing someone who should only sleep.
 */
#include "missions/failure_case.h"

namespace zel {
namespace {

constexpr const char* killedAnEnemy = "You killed an enemy. \nMission Failed!";

// The first row passes null instead of a script, so the test stops once the text has appeared:
// being spotted there can lift again.
const FailureCase cases[] = {
    {"RunningUpToTheSentry", "Training_2", "go AI_Enemy_Sentry run within 1.5",
     "You have been spotted.\nMission Failed!", nullptr},
    {"KillingAVolunteer", "Training_5", "send AI_Enemy_BareHead BulletHit 1000", killedAnEnemy,
     "strike AI_Enemy_LeftHelmet\nstrike AI_Enemy_RightHelmet"},
    {"KillingASentry", "Training_7", "send AI_Enemy_InTheOpen BulletHit 1000", killedAnEnemy},
    {"RunningStraightAtTheHandler", "Training_8", "go post run within 4", "You have been spotted. \nMission Failed!"},
    {"LettingTheCiviliansWalkAlone", "Training_9", "", "Civilians got killed, You failed."},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(TrainingEarly, MissionFailure, testing::ValuesIn(cases), nameOfFailure);

}  // namespace zel
