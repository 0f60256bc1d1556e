// Every level is closed: the player cannot get stuck in it or leave it, and an aim ray always lands.

#include "platform/navigation.h"
#include "platform/random.h"
#include "platform/terrain.h"
#include "playtest/pilot/pilot.h"
#include "state/game_data.h"
#include "state/mission_keys.h"
#include "support/scene_names.h"
#include "support/test_run.h"

namespace zel {
namespace {

constexpr int placesVisited = 4;
constexpr int shortWalks = 500;
constexpr float shortWalkMetres = 4;
constexpr float runningStride = 0.14f;
/// The mesh may run closer to a wall than the body can.
constexpr float bodyWidth = 0.35f;
constexpr float headHeight = 1.5f;

std::vector<std::string> missionScenes() {
    std::vector<std::string> scenes = playtest::playableScenes({});
    std::erase_if(scenes, [](const std::string& name) { return !MissionKeys::ofScene(name); });
    return scenes;
}

std::string textOf(Vec3 point) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

class LongClosedLevel : public testing::TestWithParam<std::string> {
protected:
    LongClosedLevel() {
        game.start(GetParam());
        if (GetParam() == "Training_1") game.script("tap buttonHelp_Close");
        emptyLevel();
        game.frames(2);
        start = player().position();
    }

    static Object& player() { return *GameDataScript::mainPlayer; }

    /// Takes out the rules and all that can be met: enemies, hazards and props, and gates too, to open every part.
    void emptyLevel() {
        game.object("/MissionMonitor").setActive(false);
        for (const Ref<Object>& root : scene::roots()) {
            const bool isKept = root == GameDataScript::mainPlayer || root->get<Terrain>() ||
                                root->nameContains("HUD") || root->nameContains("Camera") ||
                                root->nameContains("_GAME_STATE");
            if (!isKept) root->setActive(false);
        }
    }

    /// The place nearest to a random one within `reach` of `centre`, of those that can be walked to from there.
    Vec3 placeNear(Vec3 centre, Vec3 reach) {
        const Vec3 offset{dice.range(-1, 1), dice.range(-1, 1), dice.range(-1, 1)};
        return navigation::findPath(centre, centre + offset * reach).corners.back();
    }

    Vec3 anyPlace() {
        const Terrain& terrain = *Terrain::active();
        const Vec3 share{dice.range(0, 1), dice.range(0, 1), dice.range(0, 1)};
        return navigation::findPath(start, terrain.origin() + terrain.size() * share).corners.back();
    }

    static void put(Vec3 place) {
        NavAgent& agent = *player().get<NavAgent>();
        agent.setEnabled(false);
        player().setPosition(place);
        agent.setEnabled(true);
    }

    /// Straight there with the player's own body, held to the mesh after each stride as it is in play.
    static bool strideTo(Vec3 goal) {
        const auto rest = [&] { return flattened(goal - player().position()); };
        for (int strides = 10 + roundToInt(3 * length(rest()) / runningStride); strides > 0; --strides) {
            if (length(rest()) < 0.02f) return true;
            player().get<CharacterController>()->move(normalized(rest()) * std::min(runningStride, length(rest())));
            if (!player().get<NavAgent>()->isOnMesh()) break;
        }
        return length(rest()) < bodyWidth;
    }

    void visit(Vec3 place) {
        playtest::flyPilot(game, [&](playtest::Pilot& pilot) { pilot.go(place, {}); });
        EXPECT_LT(distance(player().position(), place), 1)
            << "stopped at " << textOf(player().position()) << " on the way to " << textOf(place);
    }

    static void expectEveryRayToLand() {
        const Vec3 head = player().position() + axisUp * headHeight;
        for (float pitch = -90; pitch <= 90; pitch += 10) {
            for (float heading = 0; heading < 360; heading += 15) {
                ASSERT_TRUE(physics::raycast(head, fromEuler({pitch, heading, 0}) * axisForward,
                                             {.maxDistance = 1200, .excludedRoot = &player()}))
                    << "from " << textOf(head) << " at pitch " << pitch << " and heading " << heading;
            }
        }
    }

    TestRun game;
    Random dice{1};
    Vec3 start;
};

TEST_P(LongClosedLevel, CanBeWalkedThroughAndStopsEveryRay) {
    for (int visited = 0; visited < placesVisited; ++visited) {
        visit(anyPlace());
        expectEveryRayToLand();
    }
    visit(start);

    // The pilot steps round what holds him up. A player who pushes on, where the mesh leads, must not have to.
    for (int walk = 0; walk < shortWalks; ++walk) {
        const Vec3 from = anyPlace();
        put(from);
        for (const Vec3& corner : navigation::findPath(from, placeNear(from, Vec3{shortWalkMetres})).corners) {
            if (strideTo(corner)) continue;
            ADD_FAILURE() << "stuck at " << textOf(player().position()) << " on the way to " << textOf(corner);
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Every, LongClosedLevel, testing::ValuesIn(missionScenes()), nameOfScene);

}  // namespace
}  // namespace zel
