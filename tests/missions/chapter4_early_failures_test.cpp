/*
 * Passes eight chapter 4 losses to the shared MissionFailure test, in which the player is spotted,
 * trips an alarm or loses the crawler. Several rows walk the player with a go line instead of
 * placing him, so the loss comes on the way to a target.
 */
#include "missions/failure_case.h"

namespace zel {
namespace {

constexpr const char* spotted = "You have been spotted.\n Mission Failed!";

// Mission 2 checks after the loss that both gates are in high security, then visits three places
// and expects no Chip to be left, so the chips are gathered and still do not win. In mission 9 the
// two placements put player and crawler about 1.9 apart: 1.6 along x and 1 along z.
const FailureCase cases[] = {
    {"Mission1_UpTheLine", "Chapter4-Mission_1", "go AI_Enemy_Stationmaster within 4", spotted},
    {"Mission2_CodeRed", "Chapter4-Mission_2", "go control_door\ngo AI_Enemy_Watch within 2",
     "Code RED, all gates are locked.\nMission Failed.",
     "expect field LiftGate GateDualTriggerScript.isHighSecurity == true\n"
     "expect field WestGate GateDualTriggerScript.isHighSecurity == true\n"
     "place MainPlayer -30 0 0.2\nwait 1\nplace MainPlayer 0 0 30.2\nwait 1\nplace MainPlayer 30 0 -6.2\nwait 1\n"
     "expect count Chip == 0"},
    {"Mission3_ThroughTheCamp", "Chapter4-Mission_3", "go pit_head", spotted},
    {"Mission4_UpTheNave", "Chapter4-Mission_4", "go treasury_door", spotted,
     "send AI_Enemy_Draughtsman BulletHit 999\nsend AI_Enemy_Digger BulletHit 999\nsend AI_Enemy_Mason BulletHit 999\n"
     "send AI_Enemy_Overseer BulletHit 999\nsend AI_Enemy_Assayer BulletHit 999"},
    {"Mission7_UpTheRoad", "Chapter4-Mission_7", "go AI_Enemy_RoadSentry within 4", spotted},
    {"Mission9_CrawlerKilled", "Chapter4-Mission_9", "send AI_Monster_Crawler BulletHit 9999",
     "Crawler died.\nMission Failed!"},
    {"Mission9_CagedWithIt", "Chapter4-Mission_9",
     "wait 2\nplace MainPlayer -8.8 0 -7\nplace AI_Monster_Crawler -7.2 0 -6", "Your trapped.\nMission Failed!",
     "wait 4"},
    {"Mission10_LeftUnguarded", "Chapter4-Mission_10", "", "Crawler died.\n Mission Failed!",
     "place MainPlayer 7 0 33\nwait 3"},
};

INSTANTIATE_TEST_SUITE_P(Chapter4Early, MissionFailure, testing::ValuesIn(cases), nameOfFailure);

}  // namespace
}  // namespace zel
