/*
 * Checks path finding and the agents that walk by it, mostly in a yard divided by a wall with a
 * narrow door and a wide gate. Agents are spawned from text, given a destination in every frame as
 * a game would do, and watched until they arrive or the time runs out. Positions are often checked
 * within each frame, since an agent that cuts through a wall or pushes another could still end in
 * the right place. The last test runs a crowd twice and compares the results exactly.
 */
#include "platform/navigation.h"

#include "support/test_run.h"

namespace zel {
namespace {

using navigation::findPath;
using navigation::Obstacles;

/// A wall along z = 0, with a door of 1.5 m at x = 0 and a gate of 6 m at x = 17.
constexpr std::string_view yard = R"(
objects:
  - name: Ground
    NavSurface:
      floor:
        size: [40, 40]
        boxes: [{at: [-10.375, 1.5, 0], size: [19.25, 3, 1]}, {at: [7.375, 1.5, 0], size: [13.25, 3, 1]}]
)";

class Navigation : public testing::Test {
protected:
    // The ground reaches 20 m each way. The boxes cover x from -20 to -0.75 and from 0.75 to 14,
    // which leaves the door between them and the gate from 14 to the edge.
    Navigation() { game.load(yard); }

    NavAgent& addAgent(Vec3 at, std::string_view fields = "") {
        // Doubled braces stand for single ones in the finished text. The fields are pasted in
        // unchanged, so they must be valid inside the braces of NavAgent.
        return *game.spawn(fmt::format("{{name: Agent, scale: 1.6, at: [{}, {}, {}], NavAgent: {{{}}}}}", at.x, at.y,
                                       at.z, fields))
                    .get<NavAgent>();
    }

    /// Sets the destination in every frame, as game code does.
    bool arrives(
        NavAgent& agent, Vec3 goal, float seconds, const std::function<void()>& eachFrame = [] {}) {
        // A refused destination counts as not arrived. For a goal that cannot be reached, the
        // remaining distance runs to the end of the path found, so this may still become true.
        return game.until(seconds, [&] {
            eachFrame();
            return agent.setDestination(goal) && agent.remainingDistance() <= agent.stoppingDistance;
        });
    }

    TestRun game;
};

TEST_F(Navigation, AnAgentWalksRoundWallsAtAnySpeed) {
    // At 100 m/s a frame covers more than 3 m, several times the thickness of the wall, so a step
    // that ignored the corners would jump through it.
    for (const char* fields : {"speed: 4", "speed: 100, acceleration: 1000", "speed: 20, autoBraking: false"}) {
        SCOPED_TRACE(fields);
        NavAgent& agent = addAgent({-6, 1, -4}, fields);
        ASSERT_TRUE(agent.setDestination({-6, 0, 4}));
        // The straight line is 8 m, but the way leads through the door. The distance must be known
        // at once, before a frame has passed.
        EXPECT_NEAR(agent.remainingDistance(), 15, 0.7f);
        EXPECT_TRUE(arrives(agent, {-6, 0, 4}, 5, [&] {
            EXPECT_LT(distance(*navigation::nearestPoint(agent.position(), 1), agent.position()), 0.01f);
        }));
        game.frame();
        EXPECT_LT(distance(agent.position(), Vec3{-6, 0, 4}), 0.02f);
        EXPECT_EQ(agent.velocity(), Vec3{0});
        // The next agent has the same goal and would otherwise find this one standing on it.
        agent.object().setActive(false);
    }
}

TEST_F(Navigation, AMovingDestinationKeepsTheVelocityAndTurnsTheBody) {
    NavAgent& agent = addAgent({-15, 0, 10});
    for (int frame = 0; frame < 60; ++frame) {
        // The goal moves 6 m each second, faster than the agent, so it is never reached. Setting
        // it anew in every frame must not set the speed back.
        agent.setDestination({frame * 0.2f, 0, 10});
        game.frame();
    }
    EXPECT_LT(distance(agent.velocity(), Vec3{3.5f, 0, 0}), 0.01f);
    EXPECT_NEAR(agent.object().eulerAngles().y, 90, 1);
}

TEST_F(Navigation, TheRemainingDistanceFollowsAGoalThroughAWall) {
    NavAgent& agent = addAgent({-18, 0, -18});
    // The goal passes through the wall at z = 0, where the shortest way changes. No frame runs in
    // this loop, so the agent stands still and only the distance has to follow.
    for (float z = -4; z < 12; z += 0.1f) {
        agent.setDestination({8, 0, z});
        const std::vector<Vec3> corners = findPath(agent.position(), {8, 0, z}).corners;
        float shortest = 0;
        // Starts at 1 because each step adds the stretch from the corner before; a path with fewer
        // than two corners gives 0.
        for (std::size_t index = 1; index < corners.size(); ++index)
            shortest += distance(corners[index - 1], corners[index]);
        ASSERT_NEAR(agent.remainingDistance(), shortest, shortest * 0.3f) << z;
    }
    EXPECT_TRUE(arrives(agent, {8, 0, 12}, 15));
    EXPECT_LT(distance(agent.position(), Vec3{8, 0, 12}), 0.02f);
}

TEST_F(Navigation, StopOutlastsNewDestinations) {
    NavAgent& agent = addAgent({0, 0, 5}, "stoppingDistance: 2");
    agent.setDestination({10, 0, 5});
    game.wait(1);
    agent.stop();
    const Vec3 stoppedAt = agent.position();
    // Turned by hand to show that a stopped agent leaves its rotation alone, even while new
    // destinations come in.
    agent.object().setRotation(fromYaw(200));
    EXPECT_FALSE(arrives(agent, {-10, 0, 5}, 1));
    EXPECT_EQ(agent.position(), stoppedAt);
    EXPECT_NEAR(agent.object().eulerAngles().y, 200, 0.01f);
    // No destination is set after this: the one given during the stop is remembered. The agent
    // halts 2 m short of x = -10, hence -8.
    agent.resume();
    game.wait(5);
    EXPECT_NEAR(agent.position().x, -8, 0.05f);
    EXPECT_LE(agent.remainingDistance(), 2);
}

TEST_F(Navigation, AStopForAMomentKeepsThePaceAndALongOneLosesIt) {
    NavAgent& agent = addAgent({-15, 0, 10}, "speed: 3.5, acceleration: 8");
    // Measures the speed in the first frame after a stop of the given length. From a standstill an
    // acceleration of 8 yields about 0.27 m/s in one frame, so 0.5 tells a lost pace from a kept
    // one of over 3.
    const auto speedAfterStop = [&](int framesStopped) {
        agent.resume();
        agent.setDestination({15, 0, 10});
        game.wait(1);
        agent.stop();
        for (int frame = 0; frame < framesStopped; ++frame) game.frame();
        EXPECT_EQ(agent.velocity(), Vec3{0}) << "it stands while stopped";
        agent.resume();
        agent.setDestination({15, 0, 10});
        game.frame();
        return length(agent.velocity());
    };
    EXPECT_GT(speedAfterStop(1), 3);
    agent.object().setPosition({-15, 0, 10});
    EXPECT_LT(speedAfterStop(60), 0.5f);
}

TEST_F(Navigation, BadCallsAreRefusedAndEnablingSnaps) {
    // Far outside the ground, so there is no mesh to stand on and the call is refused with a log
    // entry.
    NavAgent& agent = addAgent({500, 0, 0});
    EXPECT_FALSE(agent.setDestination({1, 0, 5}));
    EXPECT_EQ(log::count("off the mesh"), 1);
    agent.setEnabled(false);
    agent.object().setPosition({3, 4, 5});
    EXPECT_FALSE(agent.setDestination({1, 0, 5}));
    game.frame();
    // While disabled, the agent stays in the air where it was put; enabling it brings it down to
    // the ground.
    EXPECT_EQ(agent.position().y, 4);
    agent.setEnabled(true);
    EXPECT_LT(distance(agent.position(), Vec3{3, 0, 5}), 1e-4f);
    EXPECT_FALSE(agent.setDestination({NAN, 0, 0}));
    // A goal far beyond the edge is not refused. The agent walks as near as it can and stops a
    // little before the edge at z = 20.
    EXPECT_TRUE(arrives(agent, {3, 0, 1e30f}, 9));
    EXPECT_NEAR(agent.position().z, 19.6f, 0.3f);
}

TEST_F(Navigation, ShortOutsideMovesSlideAndLongOnesLand) {
    NavAgent& agent = addAgent({-5, 0, -2});
    for (int frame = 0; frame < 10; ++frame) {
        // Ten small steps push against the wall. The movement along it is kept in full, from x =
        // -5 to -7, while z is held at the margin before the wall. Being moved must not turn the
        // body.
        agent.object().setPosition(agent.position() + Vec3{-0.2f, 0, 0.9f});
        game.frame();
    }
    EXPECT_LT(distance(agent.position(), Vec3{-7, 0, -1}), 0.25f);
    EXPECT_EQ(agent.object().rotation(), noRotation);
    // One jump of about 4 m across the wall is taken as a new place rather than blocked, and the
    // height is corrected to the ground.
    agent.object().setPosition({-7, 0.5f, 3});
    game.frame();
    EXPECT_LT(distance(agent.position(), Vec3{-7, 0, 3}), 1e-4f);
}

TEST_F(Navigation, AControllerWithAnAgentKeepsToRampsAndBridges) {
    game.load("objects: [{name: Ground, NavSurface: {}, MeshCollider: {}}]");
    // The box is a bridge whose top lies at 2.9 + 0.1 = 3, from z = 6 to 20. The four vertices
    // added below make a ramp that climbs to it from z = 0.
    auto level = std::make_shared<TriangleMesh>(
        navigation::FlatGround{{60, 60}, {{{0, 2.9f, 13}, {4, 0.2f, 14}}}}.triangles(Vec3{0}));
    // Taken before the vertices are added, since the ramp's indices count from here.
    const int first = static_cast<int>(level->vertices.size());
    level->vertices.insert(level->vertices.end(), {{-2, 0, 0}, {-2, 3, 6}, {2, 3, 6}, {2, 0, 0}});
    for (const int corner : {0, 1, 2, 0, 2, 3}) level->indices.push_back(first + corner);
    // Mesh and collider get the same triangles, so the controller and the agent agree on the
    // floor. The bounds cut the mesh off at x = 10, well inside the ground.
    game.component<NavSurface>("Ground").setGeometry(level, {-10, 0, -10}, {10, 3, 25});
    game.component<MeshCollider>("Ground").setMesh(level);

    Object& player = game.spawn(
        "{name: Player, at: [0, 0, -3], scale: 1.6, NavAgent: {},"
        " CharacterController: {radius: 0.2, height: 1, center: [0, 0.575, 0]}}");
    const auto run = [&](Vec3 step, const std::function<float(Vec3)>& floorHeight) {
        for (int frame = 0; frame < 100; ++frame) {
            player.get<CharacterController>()->move(step);
            game.frame();
            ASSERT_NEAR(player.position().y, floorHeight(player.position()), 0.01f) << player.position().z;
        }
    };
    // 100 steps of 0.15 m lead from z = -3 to 12. The floor rises by half of z and levels out at
    // 3.
    run({0, 0, 0.15f}, [](Vec3 at) { return std::clamp(at.z / 2, 0.0f, 3.0f); });
    EXPECT_NEAR(player.position().z, 12, 0.05f);
    // The goal lies straight below on the ground. The path has to go back down the ramp and round
    // it, not drop through the bridge.
    EXPECT_GT(findPath(player.position(), {0, 0, 12}).corners.size(), 3u);

    player.setPosition({-5, 0, 12});
    // Passes beneath the bridge at ground level, where the agent must not be lifted on to the deck
    // above.
    run({0.2f, 0, 0}, [](Vec3) { return 0.0f; });
    EXPECT_NEAR(player.position().x, 9.6f, 0.25f) << "the bounds end the mesh";
}

TEST_F(Navigation, ObstaclesBlockWhereTheyStand) {
    // The quarter turn lays the 3 m side across the door of 1.5 m; unturned, its 1 m would leave
    // gaps. The gate is closed too, so that no way round remains.
    Object& door = game.spawn("{name: Door, yaw: 90, NavObstacle: {size: [1, 3, 3]}}");
    game.spawn("{name: Gate, at: [17, 0, 0], NavObstacle: {size: [7, 3, 1]}}");
    const Vec3 start{0, 0, -5};
    const Vec3 goal{0, 0, 5};
    EXPECT_FALSE(findPath(start, goal).isComplete);
    EXPECT_TRUE(findPath(start, goal, Obstacles::ignore).isComplete);

    NavAgent& agent = addAgent(start);
    // Arriving here means reaching the end of the incomplete path, just before the door.
    EXPECT_TRUE(arrives(agent, goal, 3));
    EXPECT_NEAR(agent.position().z, -1, 0.3f);
    door.setActive(false);
    EXPECT_TRUE(arrives(agent, goal, 3));
    EXPECT_NEAR(agent.position().z, 5, 0.02f);

    // Switching an obstacle on blocks the way at once, whereas a moved one is given a frame below
    // before its new place is tested.
    door.setActive(true);
    EXPECT_FALSE(findPath(start, goal).isComplete);
    door.setPosition({10, 0, 10});
    game.frame();
    EXPECT_TRUE(findPath(start, goal).isComplete);
    EXPECT_FALSE(navigation::nearestPoint({10, 0, 10}, 0.5f));
}

TEST_F(Navigation, ALargeAgentTakesTheGate) {
    // The agent is 4 m wide, too much for the door straight ahead but not for the gate of 6 m. The
    // callback checks x only near the wall's line, where the choice shows.
    NavAgent& tank = addAgent({0, 0, -6}, "radius: 2, speed: 6");
    EXPECT_TRUE(arrives(tank, {0, 0, 6}, 10, [&] {
        if (std::abs(tank.position().z) < 1) {
            EXPECT_NEAR(tank.position().x, 17, 1.5f);
        }
    }));
    EXPECT_NEAR(tank.position().z, 6, 0.02f);
}

TEST_F(Navigation, AgentsAvoidThePlayerButNeverPushHim) {
    NavAgent& player = addAgent({0, 0, 10});
    NavAgent& passer = addAgent({-5, 0, 10});
    const auto keepsAway = [&](float gap) {
        // The gap is captured by value because the parameter is gone when the returned function
        // runs.
        return [&, gap] { EXPECT_GT(distance(passer.position(), player.position()), gap); };
    };
    EXPECT_TRUE(arrives(passer, {5, 0, 10}, 4, keepsAway(0.65f)));
    // Now the goal is the other agent's own place, so the passer has to stop at 0.9 m and still
    // keep its distance.
    passer.radius = 0.9f;
    passer.stoppingDistance = 0.9f;
    EXPECT_TRUE(arrives(passer, player.position(), 3, keepsAway(0.75f)));
    EXPECT_EQ(player.position(), (Vec3{0, 0, 10}));
}

TEST_F(Navigation, TwoCrowdsPassThroughOneDoorWithAGuardInIt) {
    addAgent({0, 0, 0});
    std::vector<std::pair<NavAgent*, Vec3>> crowd;
    for (int index = 0; index < 16; ++index) {
        // Integer division puts two agents at each x from -4 to 3, one on either side of the wall.
        // Each goal lies on the far side, so the groups meet in the door.
        const Vec3 start{index / 2 - 4, 0, index % 2 ? 6 : -6};
        crowd.emplace_back(&addAgent(start, "stoppingDistance: 0.3"), Vec3{start.x * 1.5f, 0, -start.z});
    }
    EXPECT_TRUE(game.until(15, [&] {
        for (const auto& [agent, goal] : crowd) agent->setDestination(goal);
        // All must be at their goals in the same frame, so those already there must not be driven
        // off by late comers.
        return std::ranges::all_of(crowd, [](const auto& member) { return member.first->remainingDistance() <= 0.3f; });
    }));
}

TEST_F(Navigation, APackSpreadsRoundItsQuarry) {
    const Vec3 quarry = addAgent({0, 0, 10}).position();
    std::vector<NavAgent*> pack;
    // All five begin at the same point and have to come apart by themselves.
    for (int index = 0; index < 5; ++index) pack.push_back(&addAgent({-8, 0, 10}, "stoppingDistance: 1.2"));
    for (int frame = 0; frame < 240; ++frame) {
        for (NavAgent* agent : pack) agent->setDestination(quarry);
        game.frame();
    }
    for (const NavAgent* agent : pack) {
        EXPECT_LT(distance(agent->position(), quarry), 1.3f);
        for (const NavAgent* other : pack) {
            EXPECT_TRUE(other == agent || distance(agent->position(), other->position()) > 0.55f);
        }
    }
}

TEST(NavigationRuns, ACrowdWalksTheSameWayTwice) {
    const auto walkCrowd = [] {
        // The run lives inside the function, so the first is gone before the second begins and can
        // pass nothing on to it through the scene.
        TestRun game;
        game.load(yard);
        game.spawn("{name: Crate, at: [0, 0, 3], NavObstacle: {}}");
        // Twenty walkers share seven starting points, so the outcome depends on how overlapping
        // agents are parted, which is where two runs would most easily differ.
        for (int index = 0; index < 20; ++index) {
            Object& walker = game.spawn(fmt::format("{{name: Agent, at: [{}, 0, -4], NavAgent: {{}}}}", index % 7));
            walker.get<NavAgent>()->setDestination({-index % 5, 0, 9});
        }
        game.wait(5);
        std::vector<Vec3> places;
        for (const Ref<Object>& root : scene::roots()) places.push_back(root->position());
        return places;
    };
    const auto first = walkCrowd();
    // Compared without tolerance, since the slightest difference would grow as the run goes on.
    // The check after it makes sure that the last walker has moved at all.
    EXPECT_TRUE(first == walkCrowd());
    EXPECT_GT(first.back().z, -3);
}

}  // namespace
}  // namespace zel
