// Objectives that want a count met exactly: one down too many, as a level with one more enemy would give, wins
// nothing until the count falls back.

#include "support/test_run.h"

namespace zel {
namespace {

// One row of the table. The defaults make a row watch the exit go from shut to open, so only an
// objective with another effect has to fill in the last three fields.
struct ExactCount {
    const char* name;
    const char* scene;
    const char* staging;  ///< What else the objective needs, a second into the mission.
    const char* counter;  ///< A shared counter, as `set static` names it.
    // The test sets the counter to one more than this first, then to exactly this.
    int goal;
    /// What the objective changes, with its value before and after.
    const char* observed = "static ExtractionPointScript.isExtracted";
    const char* before = "false";
    const char* after = "true";
};

// Missions 1 and 3 are judged by this counter instead of the exit: it starts at 1, stays there
// while the count is wrong, and drops to 0 when the goal is met.
constexpr const char* calmed = "static AgentNavMeshScript.playerSeenCount";
constexpr const char* spotted = "set static AgentNavMeshScript.playerSeenCount 1";

// Training_16 has a goal of 4, so the exit must stay shut at 5 and open at 4. A rule that tested
// for at least 4 would already open it at 5 and fail here.
const ExactCount cases[] = {
    {"Training2_OneAsleep", "Training_2", "", "LifeScript.enemySleepingCount", 1},
    {"Training5_AllAsleep", "Training_5", "", "LifeScript.enemySleepingCount", 3},
    {"Training12_TheOneDown", "Training_12", "", "LifeScript.enemySleepingCount", 1},
    {"Training16_AllAsleep", "Training_16", "", "LifeScript.enemySleepingCount", 4},
    {"Training20_AllDown", "Training_20", "", "LifeScript.enemySleepingCount", 5},
    {"Mission1_AllDownReopens", "Mission_1", spotted, "LifeScript.enemySleepingCount", 2, calmed, "1", "0"},
    {"Mission3_AllDownCalms", "Mission_3", spotted, "LifeScript.enemySleepingCount", 4, calmed, "1", "0"},
    {"Mission6_BothMutants", "Mission_6", "", "LifeScript.monsterDeadCount", 2},
    {"Mission12_SixMutants", "Mission_12", "", "LifeScript.monsterDeadCount", 6},
    {"Mission15_ThreeTrucks", "Mission_15", "", "WayPointOScript.totalWaypointReached", 3},
    {"Mission17_SixMutants", "Mission_17", "", "LifeScript.monsterDeadCount", 6},
    {"Mission18_TheFatOne", "Mission_18", "", "LifeScript.monsterDeadCount", 1},
    {"Chapter2Mission12_SevenAsleep", "Chapter2-Mission_12", "remove AI_General", "LifeScript.enemySleepingCount", 7},
    {"Chapter4Mission4_FiveEngineers", "Chapter4-Mission_4", "", "LifeScript.enemySleepingCount", 5},
    {"Chapter4Mission15_Eighteen", "Chapter4-Mission_15", "set SeenTrigger SeenTrigger.isTriggered true",
     "LifeScript.enemyDeadCount", 18},
};

class ExactCountTest : public testing::TestWithParam<ExactCount> {};

// The order matters: the excess is tried first, because an exit opened by the right count would
// hide whether the excess opens it too.
TEST_P(ExactCountTest, PassingTheCountWinsNothingUntilItFallsBack) {
    const ExactCount& objective = GetParam();
    TestRun game;
    // The second of waiting lets the mission begin before the staging changes its state. An empty
    // staging string just ends the script.
    game.script(fmt::format("start {}\nwait 1\n{}", objective.scene, objective.staging));
    // Writes the shared counter directly, so no enemy has to be put down, and the count can also
    // fall. The two frames give the rule time to react before the next expectation.
    const auto countTo = [&](int count) {
        game.script(fmt::format("set static {} {}\nframes 2", objective.counter, count));
    };
    countTo(objective.goal + 1);
    game.script(fmt::format("expect {} == {}", objective.observed, objective.before));
    countTo(objective.goal);
    game.script(fmt::format("expect {} == {}", objective.observed, objective.after));
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Missions, ExactCountTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<ExactCount>& info) { return std::string(info.param.name); });

// Mission_12 wants six mutants, so seven dead leaves 6 - 7 = -1. The display shows that number as
// it is and does not stop at zero.
TEST(ExactCount, AMutantHuntCountsBelowZeroOnceTooManyHaveDied) {
    TestRun game;
    game.script("start Mission_12\nwait 1\nset static LifeScript.monsterDeadCount 7\nframes 2");
    game.script("expect text MissionStatText2 contains \"Remaining Mutants: -1\"");
}

// With one zombie seen, two dead do not bring up XMark. It appears only when the seen count
// reaches 2 as well, while the dead count stays at 2.
TEST(ExactCount, ZombiesKilledUnseenLeaveTheMedicsExitAsItWas) {
    TestRun game;
    game.script(R"(
        start Mission_16
        wait 1
        set static TZombieAgentScript.playerSeenCount 1
        frames 2
        expect active XMark == false
        set static LifeScript.monsterDeadCount 2
        frames 2
        expect active XMark == false
        set static TZombieAgentScript.playerSeenCount 2
        frames 2
        expect active XMark == true
    )");
}

}  // namespace
}  // namespace zel
