#include "missions/mission_table.h"
#include "platform/navigation.h"
#include "support/scene_names.h"
#include "support/test_run.h"

namespace zel {
namespace {

class Scene : public testing::TestWithParam<std::string> {};

TEST_P(Scene, PassesTheCheck) {
    for (const std::string& problem : playtest::examine({}, GetParam()).problems) ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(Every, Scene, everyScene(), nameOfScene);

// The check takes an exit far from any ground for one that only a rule's declaration can win, so it is said here
// that a training exit open from the start stands where the player can walk.
TEST(Scenes, ATrainingExitThatIsOpenFromTheStartStandsOnTheGround) {
    constexpr float groundReach = 1;
    for (const MissionInfo& mission : allMissions()) {
        if (mission.keys.chapter != "Training" || mission.exit != ExitAtStart::open) continue;
        TestRun game;
        game.start(mission.keys.sceneName());
        EXPECT_TRUE(navigation::nearestPoint(game.object("ExtractionPoint").position(), groundReach))
            << mission.keys.sceneName();
    }
}

}  // namespace
}  // namespace zel
