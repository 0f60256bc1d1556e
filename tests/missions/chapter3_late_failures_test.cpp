/*
 * Runs seven chapter 3 losses through the shared MissionFailure test, from planes that escape to
 * civilians who are hit. The follow-up scripts either complete the objective too late or check
 * what the loss did to the scene.
 */
#include "missions/failure_case.h"

namespace zel {
namespace {

// Mission 12 stops both bombs only after the cargo is lost. In mission 20 the follow-up is an
// expectation: the spy must be gone from the scene, at once when the innocent sleeps and after
// eight more seconds when he is killed. Setting playerSeenCount to 1 stands for being seen, with
// no need to walk into view.
const FailureCase cases[] = {
    {"Mission11_PlaneGotAway", "Chapter3-Mission_11", "", "Plane got away,\nMission failed",
     "set AI_Vehicle_Plane/LeftEngine MachineLifeScript.isDead true\nwait 4"},
    {"Mission12_FuseRanOut", "Chapter3-Mission_12", "", "Cargo was destroyed\nMission failed",
     "set WingBomb C4EBombScript.isStopped true\nset NoseBomb C4EBombScript.isStopped true"},
    {"Mission16_Alarm", "Chapter3-Mission_16", "set static AgentNavMeshScript.playerSeenCount 1",
     "Plane got away,\nMission failed!"},
    // Meeting both scientists has opened the exit, which the failure must close again.
    {"Mission17_ScientistDied", "Chapter3-Mission_17",
     "set static AgentNavMeshScript.civilianSeenCount 2\nframes 2\nsend AI_Civilian_Professor BulletHit 999",
     "Scientists died.\nMission failed!"},
    {"Mission17_ShotAtAnAlarm", "Chapter3-Mission_17", "set static AgentNavMeshScript.playerSeenCount 1",
     "Scientists died.\nMission failed!"},
    {"Mission20_InnocentAsleep", "Chapter3-Mission_20", "send AI_Civilian_Reader SleepHit 5",
     "Not a spy, the real spy disappeared,\nMission failed", "expect count AI_Enemy_Spy == 0"},
    {"Mission20_InnocentKilled", "Chapter3-Mission_20", "send AI_Civilian_Diner BulletHit 999",
     "Not a spy, the real spy disappeared,\nMission failed", "wait 8\nexpect count AI_Enemy_Spy == 0"},
};

INSTANTIATE_TEST_SUITE_P(Chapter3Late, MissionFailure, testing::ValuesIn(cases), nameOfFailure);

}  // namespace
}  // namespace zel
