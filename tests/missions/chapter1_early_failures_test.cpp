/*
 * Lists ways to fail early missions of chapter 1, each with the message expected. The shared
 * MissionFailure test runs once for each row.
 */
#include "missions/failure_case.h"

namespace zel {
namespace {

constexpr const char* civiliansDied = "Civilians have died. \nMission Failed!";
constexpr const char* specimenDied = "Mutant specimen died. \nMission Failed!";

// Keeps the bombs from failing Mission_5, so that only the death named in the row can do so.
constexpr const char* stopBothBombs =
    "set TheatreBomb C4EBombScript.isStopped true\nset BoilerBomb C4EBombScript.isStopped true";

// The two Leaving rows stop one bomb each, so the other alone must be enough to kill the specimen.
const FailureCase cases[] = {
    {"KillingAPrisoner", "Mission_4", "send AI_Civilian_Nurse BulletHit 1000", civiliansDied,
     "send AI_Enemy_Yard BulletHit 1000\nsend AI_Enemy_Ward BulletHit 1000\nsend AI_Enemy_Jailer BulletHit 1000\n"
     "remove PrisonDoor"},
    {"KillingTheDoctor", "Mission_5", "send AI_Civilian_Doctor BulletHit 1000", civiliansDied, stopBothBombs},
    {"KillingTheSpecimen", "Mission_5", "send AI_Monster_Specimen BulletHit 1000", specimenDied, stopBothBombs},
    {"LeavingTheTheatreBomb", "Mission_5", "set BoilerBomb C4EBombScript.isStopped true", specimenDied},
    {"LeavingTheBoilerBomb", "Mission_5", "set TheatreBomb C4EBombScript.isStopped true", specimenDied},
    {"KillingTheSurvivor", "Mission_6", "send AI_Civilian_Survivor BulletHit 1000",
     "Civilians have died, mission failed.",
     "send AI_Monster_Square BulletHit 1000\nsend AI_Monster_Graves BulletHit 1000"},
};

}  // namespace

// Within the program, the prefix must be unique among the instantiations of MissionFailure.
INSTANTIATE_TEST_SUITE_P(Chapter1Early, MissionFailure, testing::ValuesIn(cases), nameOfFailure);

}  // namespace zel
