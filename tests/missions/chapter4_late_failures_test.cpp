/*
 * Collects nine late chapter 4 losses for the shared MissionFailure test, by the death of someone
 * who must live, a destroyed gate or a wounded crewman. Where the mission has further steps, the
 * follow-up script carries them out after the loss, and the exit must still stay shut.
 */
#include "missions/failure_case.h"

namespace zel {
namespace {

constexpr const char* civiliansDied = "Civilians died.\n Mission Failed!";
// Mission 14 words this without the space after the line break, so its row spells the text out and
// cannot use this constant.
constexpr const char* aliceDied = "Alice died.\n Mission Failed!";
constexpr const char* killAlice = "send AI_Civilian_Alice BulletHit 10000";

// In both mission 16 rows the map must turn inactive within two seconds of being placed, so the
// death comes with that objective already met. The king's row triggers KingsSide and waits 25
// seconds after his death, to give a late win time to appear.
const FailureCase cases[] = {
    {"KillingTheProfessor", "Chapter4-Mission_13", "send AI_Civilian_Professor BulletHit 1000", civiliansDied,
     "place MainPlayer 0 0 28\nsend CatGem EMPHit 1\ngo CrystalSocket\nwait 7"},
    {"LeavingTheGateToTheTanks", "Chapter4-Mission_14", "place MainPlayer 0 0 32",
     "Main gate is destroyed.\nMission Failed!"},
    {"LosingAliceInTheSiege", "Chapter4-Mission_14", "remove AI_Civilian_Alice", "Alice died.\nMission Failed!"},
    {"WoundingACrewman", "Chapter4-Mission_15", "send AI_Enemy_Crew_Road BulletHit 20",
     "Tanks are operational.\n Mission Failed!"},
    {"LosingAliceWithTheMapInHand", "Chapter4-Mission_16",
     "place Map 0 0 -29\nuntil 2 active Map == false\nsend AI_Civilian_Alice BulletHit 10000", aliceDied},
    {"KillingAnOperatorWithTheMapInHand", "Chapter4-Mission_16",
     "place Map 0 0 -29\nuntil 2 active Map == false\nsend AI_Civilian_Operator BulletHit 1000", civiliansDied},
    {"LosingAliceInTheFortress", "Chapter4-Mission_17", killAlice, aliceDied,
     "place MainPlayer 0 10.5 34\ngo AlienPortal"},
    {"LosingAliceInTheNetherworld", "Chapter4-Mission_18", killAlice, aliceDied,
     "place MainPlayer 15 0 16\nwait 0.5\nsend AI_Enemy_Commander BulletHit 10000\nwait 0.5\ngo StarGate"},
    {"KillingTheTrueKing", "Chapter4-Mission_20",
     "place MainPlayer 0 1 8\nwait 2\nsend AI_Civilian_King BulletHit 1000", "King Halvard VI died.\n Mission Failed!",
     "set KingsSide SeenTrigger.isTriggered true\nwait 25"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Chapter4Late, MissionFailure, testing::ValuesIn(cases), nameOfFailure);

}  // namespace zel
