/*
 * Exercises breakable props, gates, damage zones, pits, triggers and pickups in a running mission.
 * The prop tests send or strike blows and then watch an object's life, height or presence; the
 * zone tests put somebody inside a volume, or have them walk in, and compare what happens before
 * and after. Delays are checked from both sides where it matters: a state must still hold just
 * before the limit and have changed soon after it.
 */
#include "ai/vehicles/tank_agent_script.h"
#include "platform/navigation.h"
#include "state/mission/mission_monitor.h"
#include "world/proving_ground.h"

namespace zel {
namespace {

TEST(Prop, FistsBreakABarricadeAndOpenTheWay) {
    ProvingGround game(R"(
  - {id: Hidden, active: false}
  - {prefab: barricade, at: [0, 0, 4], reveals: "@Hidden"})");
    game.wait(1.5f);
    // Stops as soon as the hidden object is revealed, and allows three blows at the utmost.
    for (int blow = 0; blow < 3 && !game.object("Hidden").isActive(); ++blow) game.script("strike Barricade\nwait 1");
    game.script(R"(
        expect active Hidden == true
        until 2.2 count Barricade == 0
    )");
    // Two corners are just the start and the end, a straight line through z 4, where the barricade
    // stood. Had it still blocked the ground, the path would need a bend.
    EXPECT_EQ(navigation::findPath({0, 0, 2}, {0, 0, 6}).corners.size(), 2u);
}

TEST(Prop, BottleLeavesItsRackAndIsHeard) {
    ProvingGround game("  - {name: Bottles, at: [0, 1, 9], children: [{prefab: bottle}]}");
    // A hit of 0 is enough: it is the hit itself, not its damage, that breaks the bottle and makes
    // the sound object.
    game.script("send Bottle BulletHit 0\nframes 1\nexpect count SoundTagObjects == 1\nwait 2.1");
    EXPECT_EQ(game.object("Bottles").childCount(), 0);
}

TEST(Prop, PushedBarrelBlowsAGateThatFistsCannotHarm) {
    ProvingGround game(R"(
  - {prefab: pushable_barrel, at: [0, 0, 2]}
  - {prefab: blast_gate, at: [0, 0, 10]})");
    // The barrel is pushed beyond z 8, within 2 m of the gate, before the fists are tried, so the
    // same gate faces both. The player is then moved to z -10, at least 18 m away, before the
    // barrel is shot.
    game.script(R"(
        wait 1.5
        key down W
        until 10 position Barrel z > 8
        key up W
        place MainPlayer 1.5 0 9.2 0
        key press F
        wait 1.5
        expect field BlastGate ObjectLifeScript.life == 300
        place MainPlayer 0 0 -10
        send Barrel BulletHit 1
        wait 0.4
        expect active BlastGate/Hull == false
        until 2.2 count BlastGate == 0
    )");
}

TEST(Prop, BridgeAndBouldersFallOnlyOnceTheirSupportIsBlown) {
    ProvingGround game(R"(
  - {prefab: bridge_pier, at: [20, 0, -4]}
  - {prefab: bridge_pier, at: [20, 0, 4]}
  - {prefab: bridge_panel, at: [20, 11, 0]}
  - {prefab: rock_ledge, at: [-20, 0, 0]}
  - {prefab: loose_boulder, at: [-21.1, 3.9, 0]})");
    // Ten quiet seconds show that the panel and the boulder rest on their supports unaided. A bomb
    // then goes 2 m from one pier and another 2 m from the ledge. They are spawned together, so
    // once the panel has dropped the boulder needs only 2 s more.
    game.script(R"(
        wait 10
        expect position BridgePanel y > 10.9
        expect position Boulder y > 3.8
        spawn placed_bomb 18 0 4
        spawn placed_bomb -20 0 2
        until 34 position BridgePanel y < 10
        until 2 position Boulder y < 1.19
    )");
}

TEST(Prop, BaseGateDiesWhenAPanelIsRemoved) {
    ProvingGround game("  - {prefab: base_gate, at: [0, 0, 10]}");
    // The gate outlives its panel for a while: it is alive 1 s after the hit and dead by 2.2 s.
    game.script(R"(
        send LeftPanel ObjectBreakHit 2000
        wait 1
        expect field MainGate LifeScript.isDead == false
        until 1.2 field MainGate LifeScript.isDead == true
    )");
}

TEST(Prop, EmpFloatsALooseProp) {
    ProvingGround game("  - {prefab: crate, at: [0, 0, 9], NavObstacle: remove, RigidBody: {}}");
    // The crate has lost 5 of its 45 life although the hit carries 1, so the number sent is not
    // the damage done. It still floats after 5 s and must be back on the ground within 2 more.
    game.script(R"(
        wait 1
        send Crate EMPHit 1
        wait 5
        expect position Crate y > 1
        expect field Crate ObjectLifeScript.life == 40
        until 2 position Crate y < 0.1
    )");
}

TEST(Prop, StatueStaysPoweredForElevenSecondsFromItsFirstHit) {
    ProvingGround game("  - {prefab: cat_statue, at: [0, 0, 9]}");
    // The second hit comes at 6 s and must not restart the clock. The checks fall at 10.9 and 11.1
    // s; counted from the second hit, power would last until 17.
    game.script(R"(
        send CatStatue EMPHit 0
        wait 6
        send CatStatue EMPHit 0
        wait 4.9
        expect field CatStatue PoweredObjectScript.isPowered == true
        wait 0.2
        expect field CatStatue PoweredObjectScript.isPowered == false
    )");
}

TEST(Prop, CatchesFireOnceAndOnlyInABlast) {
    ProvingGround game("  - {prefab: burning_crate, name: Tinder, at: [0, 0, 9]}");
    game.script(R"(
        send Tinder BulletHit 50
        expect count wreck_fire == 0
        send Tinder ObjectBreakHit 50
        send Tinder ObjectBreakHit 50
        expect count wreck_fire == 1
        expect position wreck_fire(Clone) y > 1
    )");
}

TEST(Zone, SharesOnePaceAndLeavesOneAilment) {
    ProvingGround game(
        "  - {prefab: damage_zone, at: [0, 0, 15], size: [8, 4, 8], damage: 13, steps: 10, ailment: wreck_smoke}");
    game.frame();
    const Object& first = game.target("AI_Enemy_1", {-1, 0, 15});
    game.target("AI_Enemy_2", {1, 0, 15});
    game.target("AI_Civilian", {0, 0, 17});
    game.wait(2.3f);
    // Each hit is 13 - 3 = 10, so the two enemies take 20 hits between them. Only the sum is
    // checked, not how the hits are shared out. The civilian stands inside the zone too and must
    // lose nothing.
    EXPECT_FLOAT_EQ(game.lifeLost("AI_Enemy_1") + game.lifeLost("AI_Enemy_2"), 200);
    EXPECT_EQ(game.lifeLost("AI_Civilian"), 0);
    EXPECT_EQ(std::ranges::count_if(first.children(), [](auto& child) { return child->nameContains("Ailment"); }), 1);
}

TEST(Zone, BeamBurnsOnlyWhileItPlaysAndPlantPoisonsAfterExposure) {
    ProvingGround game(R"(
  - {prefab: zone, name: Beam, at: [-9, 0, 9], size: [2, 1, 2], Particles: {effect: fire, playOnEnable: false}, FireBeamDamage: {}}
  - {prefab: zone, at: [9, 0, 9], size: [2, 1, 2], PlantColliderDamageScript: {statusAilmentPrefab: poison_ailment}})");
    game.frame();
    game.target("Burnt", {-9, 0, 9});
    game.target("Poisoned", {9, 0, 9});
    // At 1.9 s the beam is not yet playing and the plant's exposure time has not run out. One
    // second later the losses are 40 - 3 and 10 - 3.
    game.wait(1.9f);
    EXPECT_EQ(game.lifeLost("Burnt") + game.lifeLost("Poisoned"), 0);
    game.component<Particles>("Beam").play();
    game.wait(1);
    EXPECT_FLOAT_EQ(game.lifeLost("Burnt"), 37);
    EXPECT_FLOAT_EQ(game.lifeLost("Poisoned"), 7);
    EXPECT_TRUE(game.findObject("Poisoned/statusAilmentPrefab"));
}

TEST(Zone, BumperSmashesPropsOnlyWhileItsAgentMoves) {
    ProvingGround game(R"(
  - {prefab: crate, name: Beside, at: [10, 0, -1.2], NavObstacle: remove}
  - {prefab: crate, name: Ahead, at: [10, 0, 5], NavObstacle: remove}
  - {name: Rover, at: [10, 0, 0], NavAgent: {}, RigidBody: {isKinematic: true}, children: [{prefab: zone, size: [2, 2, 2], DamageColliderScript: {}}]})");
    game.wait(0.5f);
    // The bumper has stood still for half a second with Beside 1.2 m away. The rover now drives
    // off from that crate and through Ahead, whose NavObstacle was removed so that it does not bar
    // the path.
    game.component<NavAgent>("Rover").setDestination({10, 0, 9});
    game.script("until 5 count Ahead == 0\nexpect field Beside ObjectLifeScript.life == 45");
}

TEST(Zone, PitSwallowsAndKillsWhoeverWalksIn) {
    ProvingGround game(R"(
  - {prefab: pit, at: [0, 0, 5]}
  - {prefab: pit, name: Deep, at: [20, 0, 0], AreaDamage: remove, NavMeshHoleScript: {addRigidBody: true}}
  - {prefab: soldier, at: [20, 0, -5], patrol: [[20, 0, 8], [20, 0, -5]], oblivious: true})");
    game.script(R"(
        wait 1.5
        key down W
        until 4 field MainPlayer LifeScript.isDead == true
        expect position MainPlayer y < -0.5
    )");
    const Object& soldier = game.object("AI_Enemy_Soldier");
    ASSERT_TRUE(game.until(20, [&] { return !soldier.get<NavAgent>()->isEnabled(); }));
    EXPECT_FALSE(soldier.get<RigidBody>()->isKinematic());
    // The soldier already has a body, so the pit must free that one and not add a second, even
    // with addRigidBody set.
    EXPECT_EQ(game.object("AI_Enemy_Soldier").getAllBelow<RigidBody>().size(), 1u);
}

TEST(Zone, PitCatchesATankByItsBumper) {
    ProvingGround game(R"(
  - {prefab: zone, at: [20, 0, 0], NavMeshHoleScript: {addRigidBody: true}}
  - {prefab: tank_medium, at: [20, 0, -10], patrol: [[20, 0, 15]], oblivious: true})");
    // The patrol leads to z 15, so a tank still short of z 0 after 8 s has been held at the pit.
    game.script(R"(
        until 15 position AI_Panzer z > -3
        wait 8
        expect position AI_Panzer z < 0
    )");
    const Object& tank = game.object("AI_Panzer");
    EXPECT_FALSE(tank.get<NavAgent>()->isEnabled());
    EXPECT_FALSE(tank.get<TankAgentScript>()->isEnabled());
    EXPECT_FALSE(tank.get<RigidBody>()->isKinematic());
}

TEST(Zone, PitTakesSomeoneWithoutBrainOrAgent) {
    ProvingGround game(R"(
  - {prefab: zone, at: [20, 0, 0], NavMeshHoleScript: {addRigidBody: true}}
  - {name: AI_Enemy_Effigy, at: [20, 2, 0], BoxCollider: {}, RigidBody: {isKinematic: true}})");
    // The effigy's body is kinematic and would hang at y 2 unless the pit released it, here with
    // no NavAgent to switch off.
    game.script("until 2 position AI_Enemy_Effigy y < 1");
}

TEST(Zone, PoolWashesAnAilmentOff) {
    ProvingGround game("  - {prefab: poison_gas}\n  - {prefab: cleansing_pool, at: [0, 0, 9]}");
    const auto isAiling = [&] { return game.findObject("MainPlayer/statusAilment_Effect").isSet(); };
    ASSERT_TRUE(game.until(2, isAiling));
    // Leaving the gas does not cure the player, so the later cure must come from the pool.
    game.script("place MainPlayer 0 0 5\nwait 0.2");
    EXPECT_TRUE(isAiling());
    game.script("place MainPlayer 0 0 9\nwait 0.2");
    EXPECT_FALSE(isAiling());
}

TEST(Zone, TriggerWakesASpawnerOnce) {
    ProvingGround game(R"(
  - {prefab: spawner, id: nest, at: [0, 0, 20], spawns: crate, extra: 1, active: false}
  - {prefab: enable_trigger, at: [0, 0, 6], enables: ["@nest"]})");
    // The spawner makes one crate and one extra, hence 2; waking it again would make more.
    game.script("wait 1\nexpect count Crate == 0\nplace MainPlayer 0 0 6\nwait 1\nexpect count Crate == 2");
}

TEST(Pickup, TimedOneIsOpenOnlyInItsWindowAndTakenIsTaken) {
    ProvingGround game(R"(
  - {prefab: transmission, name: Taken, at: [0, 0, 0], from: 10, until: 12}
  - {prefab: transmission, name: Missed, at: [9, 0, 0], from: 10, until: 12})");
    game.script("wait 2\nexpect active Taken == true\nexpect text Taken/Label == Transmission");
    // Moves the mission clock into the window of 10 to 12 rather than waiting for it. The 0.6 s
    // that follow carry it to about 12.4, past the end, when the pickup under the player must
    // count as taken and the other as failed.
    game.component<MissionMonitor>("MissionMonitor").elapsedTime = 11.8f;
    game.script(R"(
        frames 2
        expect text Missed/Label == MESSAGE
        wait 0.6
        expect active Taken == false
        expect field Taken CollectibleObject.isProcurementFail == false
        expect field Missed CollectibleObject.isProcurementFail == true
        expect text Missed/Label == "Transmission\nDone"
    )");
}

}  // namespace
}  // namespace zel
