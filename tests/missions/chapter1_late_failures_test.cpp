/*
 * Lists four chapter 1 losses for the shared MissionFailure test, which stages each one, waits for
 * its status text and then tries to win anyway. A row with no fifth string tries only the step
 * onto the exit.
 */
#include "missions/failure_case.h"

namespace zel {
namespace {

constexpr const char* mutagenLeak = "Mutagens have leaked.\n Mission Failed";

// The two tank cases meet a winning count after the loss, so a rule that checks its goal without
// remembering the failure would open the exit.
const FailureCase cases[] = {
    {"DepotTankBlows", "Mission_14", "spawn barrel 14 0 12.4 Fuse\nframes 2\nsend Fuse BulletHit 50", mutagenLeak,
     "set static LifeScript.enemyDeadCount 5\nframes 2"},
    {"TruckTankBlows", "Mission_15", "spawn barrel -15.6 0 3.2 Fuse\nframes 2\nsend Fuse BulletHit 50", mutagenLeak,
     "set static WayPointOScript.totalWaypointReached 3"},
    {"MedicDies", "Mission_16", "send AI_Civilian_Medic1 BulletHit 5000", "Medics have died, Mission failed"},
    {"WoundedGeneralFliesOff", "Mission_19", "send AI_Enemy_GermanGeneral BulletHit 20",
     "The General have escaped.\n Mission Failed!"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Chapter1Late, MissionFailure, testing::ValuesIn(cases), nameOfFailure);

}  // namespace zel
