/*
 * Gives the shared MissionFailure test two chapter 2 losses, each followed by a script that would
 * otherwise win.
 */
#include "missions/failure_case.h"

namespace zel {
namespace {

// Seven sleepers with the general removed is the exact goal of mission 12, so the first row meets
// it after the loss.
const FailureCase cases[] = {
    {"KillingAWomanSoldier", "Chapter2-Mission_12", "send AI_Enemy_Gate BulletHit 1000",
     "You killed a woman soldier.\nMission Failed.",
     "remove AI_General\nframes 2\nset static LifeScript.enemySleepingCount 7"},
    {"LeavingTheShermanToTheDogs", "Chapter2-Mission_13", "until 120 field AI_Sherman LifeScript.isDead == true",
     "Our Sherman tank is destroyed.\nMission failed.", "place AI_Sherman -2 0 47"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Chapter2Late, MissionFailure, testing::ValuesIn(cases), nameOfFailure);

}  // namespace zel
