/*
 * Walks a player, soldiers and a monster through the portals, gates, doors and cages of the
 * proving ground. Objects are given as YAML, then scripts move the player or hold a key and check
 * positions and the fields of the door components. Many checks come in pairs, one just before a
 * change is due and one just after, so they fix the delay as well as the result.
 */
#include "platform/navigation.h"
#include "world/doors/enclosures.h"
#include "world/doors/hexa_gate_animations.h"
#include "world/proving_ground.h"

namespace zel {
namespace {

TEST(Portal, CarriesThePlayerAndAnyNumberOfPropsButSkipsThoseDestroyed) {
    ProvingGround game(R"(
  - {prefab: portal, id: far, name: Far, at: [20, 0, 20]}
  - {prefab: portal, at: [0, 0, 5], links: ["@far"]})");
    std::vector<Ref<Object>> bottles;
    // All bottles stand 1.2 from the centre of the portal.
    for (int count = 0; count < 14; ++count) bottles.emplace_back(game.spawn("{prefab: bottle, at: [1.2, 0, 5]}"));
    game.script("place MainPlayer 0 0 5\nwait 0.5\nexpect field Portal TeleportScript.isTeleportingMainPlayer == true");
    // Destroyed while the portal is already at work, which must skip it without a fault.
    bottles.front()->destroy();
    // The second look, five seconds later, shows that the far portal does not send the player
    // back.
    game.script("wait 0.5\nexpect distance MainPlayer Far < 0.1\nwait 5\nexpect distance MainPlayer Far < 0.1");
    EXPECT_LT(bottles.back()->distanceTo(game.object("Far")), 2.5f);
}

TEST(Portal, SoldiersPatrolOnWhetherItCarriedThemOrNot) {
    // The soldier's path crosses the portal in both cases. The wide radius carries him off and the
    // narrow one lets him pass, and either way he must still find his way to the goal.
    for (const float radius : {1.6f, 0.2f}) {
        SCOPED_TRACE(radius);
        ProvingGround game(fmt::format(R"(
  - {{prefab: portal, id: far, name: Far, at: [-20, 0, 20]}}
  - {{prefab: portal, at: [20, 0, 5], links: ["@far"], radius: {}, once: true}}
  - {{id: Goal, at: [20, 0, 12]}}
  - {{prefab: soldier, at: [20, 0, 0], patrol: [Goal, [20, 0, 0]], oblivious: true}})",
                                       radius));
        game.script("until 20 field Portal TeleportScript.isTeleporting == true\nwait 1");
        EXPECT_EQ(game.object("AI_Enemy_Soldier").distanceTo(game.object("Far")) < 3, radius > 1);
        game.script("until 60 distance AI_Enemy_Soldier Goal < 1");
    }
}

TEST(HexaGate, SwallowsThePlayerOnlyOnceItHasOpened) {
    ProvingGround game("  - {prefab: hexa_gate, at: [0, 0, 0.6]}");
    game.script("wait 2\nexpect active PortBack == false");
    game.component<HexaGateAnimations>("HexaGate").AnimOpen();
    // The gate is not yet open 3.4 seconds after the call, and the player stands close enough to
    // be taken as soon as it is.
    game.script(R"(
        wait 3.4
        expect field HexaGate HexaGateAnimations.isOpen == false
        until 0.5 field PortBack TeleportScript.isTeleportingMainPlayer == true
        until 1 active MainPlayer == false
    )");
}

TEST(SecurityGate, StopsThePlayerUnlessHeFollowsAGuard) {
    for (const char* kind : {"security_gate", "lift_gate"}) {
        SCOPED_TRACE(kind);
        ProvingGround game(fmt::format("  - {{prefab: {}, at: [0, 0, 5]}}", kind));
        // W stays down from here on, so the player pushes against the gate and needs no further
        // input once the guard has it opened.
        game.script("wait 1.5\nkey down W\nwait 3\nexpect position MainPlayer z < 5");
        game.spawn("{prefab: soldier, at: [1, 0, 7], oblivious: true, peaceful: true}");
        game.script("until 3 position MainPlayer z > 6");
    }
}

TEST(RoomDoor, OpensAfterAWaitAndShutsBehind) {
    ProvingGround game("  - {prefab: room_door, at: [0, 0, 6]}");
    // The door is still shut after half a second and opens within the next 0.2. Once the player is
    // past z = 9 it must have shut again.
    game.script(R"(
        wait 1.5
        place MainPlayer 0 0 4.5
        wait 0.5
        expect field RoomDoor RoomDoorScript.isOpen == false
        until 0.2 field RoomDoor RoomDoorScript.isOpen == true
        key down W
        until 4 position MainPlayer z > 9
        expect field RoomDoor RoomDoorScript.isOpen == false
    )");
}

TEST(MonsterTrap, ShutsBehindItsMonsterAndNoticesThePlayerInside) {
    ProvingGround game("  - {prefab: monster_cage, at: [0, 0, 10], yaw: 180}");
    // Asks for the path anew on each call, so it tells whether the cage is open at that moment.
    const auto canWalkIn = [] { return navigation::findPath({0, 0, 0}, {0, 0, 11}).isComplete; };
    auto& trap = game.component<MonsterTrap>("MonsterTrap");
    game.wait(1);
    EXPECT_FALSE(canWalkIn());
    trap.OpenTrap();
    game.script("wait 2\nplace MainPlayer 0 0 11\nwait 0.2");
    EXPECT_TRUE(canWalkIn());
    // The player alone neither shuts the cage nor counts as trapped; it takes the monster to do
    // both.
    EXPECT_FALSE(trap.isPlayerTrapped);
    game.target("AI_Monster_Crawler", {1, 0, 10.5f});
    game.wait(0.5f);
    EXPECT_TRUE(trap.isMonsterTrapped && trap.isPlayerTrapped && !canWalkIn());
}

}  // namespace
}  // namespace zel
