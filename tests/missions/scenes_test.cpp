#include "missions/mission_table.h"
#include "platform/navigation.h"
#include "platform/physics.h"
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
// that an exit open from the start stands where the player can walk, and at the end of a way rather than at its start.
TEST(Scenes, AnExitThatIsOpenFromTheStartStandsOnTheGroundAwayFromTheStart) {
    constexpr float groundReach = 1;
    constexpr float leastDistance = 10;
    for (const MissionInfo& mission : allMissions()) {
        if (mission.exit != ExitAtStart::open) continue;
        TestRun game;
        game.start(mission.keys.sceneName());
        const Vec3 exit = game.object("ExtractionPoint").position();
        EXPECT_TRUE(navigation::nearestPoint(exit, groundReach)) << mission.keys.sceneName();
        EXPECT_GE(glm::distance(exit, game.object("MainPlayer").position()), leastDistance) << mission.keys.sceneName();
    }
}

// Walking out without Kirsa wins too, so her X lies across the camp, where the start does not show it.
TEST(Scenes, KirsasExtractionPointIsFarFromTheStartAndOutOfItsSight) {
    TestRun game;
    game.start("Chapter2-Mission_19");
    const Object& player = game.object("MainPlayer");
    const Vec3 exit = game.object("ExtractionPoint").position();
    const Vec3 eyes = player.position() + Vec3{0, 1.6f, 0};
    EXPECT_GE(glm::distance(exit, player.position()), 40);
    for (const float height : {0.2f, 1.0f, 2.0f}) {
        const Vec3 target = exit + Vec3{0, height, 0};
        const auto hit = physics::linecast(eyes, target, {.excludedRoot = &player});
        ASSERT_TRUE(hit) << height;
        EXPECT_LT(hit->distance, glm::distance(eyes, target) - 3) << hit->object().name();
    }
}

}  // namespace
}  // namespace zel
