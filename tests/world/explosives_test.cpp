/*
 * Sets off barrels, tanks, mines and timed bombs and checks who is hurt, by how much, and what
 * stays whole. A test lists prefabs for a ProvingGround, adds standing targets, sends hit messages
 * or moves the player, then lets game time pass before it reads lives and flags. Targets have an
 * armour of 3 that comes off each hit, so an expected loss tells both the raw damage and the
 * number of hits that landed.
 */
#include "world/explosives/c4e_bomb_script.h"
#include "world/explosives/explosion_mat.h"
#include "world/machines/machine_life_script.h"
#include "world/props/object_life_script.h"
#include "world/proving_ground.h"

namespace zel {
namespace {

TEST(Explosive, HurtsInThreeRingsAndWallsShelterOnlyFromTheInnerTwo) {
    ProvingGround game(R"(
  - {prefab: barrel, at: [0, 0, 15]}
  - {name: Wall, at: [-1.5, 0, 15], BoxCollider: {size: [0.3, 8, 3]}})");
    struct Case {
        const char* name;
        Vec3 at;
        float loss;
    };
    // The losses are 800, 400 and 100 less the armour of 3. The barrel is at z 15, so Near is 3.9
    // m off, Middle 5.9, Far about 10.95 and Beyond about 11.25. Sheltered is within the inner
    // ring but for the wall at x -1.5, while FarBehindWall shows that the outer ring ignores that
    // wall. DummyBody is 2 m away in the open and must still lose nothing.
    const std::vector<Case> cases{{"Near", {3.9f, 0, 15}, 797},  {"Middle", {0, 0, 20.9f}, 397},
                                  {"Far", {10.9f, 0, 16}, 97},   {"Beyond", {11.2f, 0, 14}, 0},
                                  {"Sheltered", {-3, 0, 15}, 0}, {"FarBehindWall", {-9, 0, 15}, 97},
                                  {"DummyBody", {0, 0, 13}, 0}};
    for (const Case& each : cases) game.target(each.name, each.at);
    // The melee hit has to come first, while the barrel is whole: 50 from a fist must not set it
    // off, though a bullet of 1 does.
    game.script("send Barrel MeleeHit 50\nwait 0.5\nexpect field Barrel C4EBombScript.isDead == false");
    game.script("send Barrel BulletHit 1\nwait 1");
    for (const Case& each : cases) EXPECT_FLOAT_EQ(game.lifeLost(each.name), each.loss) << each.name;
    game.script("wait 2.5\nexpect count Barrel == 0");
}

TEST(Explosive, GoesOffOnceHoweverManyPelletsHitAndSetsOffItsNeighbours) {
    ProvingGround game(R"(
  - {prefab: gas_tank, at: [0, 0, 20]}
  - {prefab: barrel, at: [-5, 0, 20]}
  - {prefab: barrel, name: Distant, at: [-15, 0, 20]})");
    // Bystander is 10 m from the tank but 15 m from Barrel, so a loss of 97 means one outer-ring
    // hit; a second explosion of the tank would make it 194. Barrel, 5 m from the tank, must go
    // off in turn, but Distant, 10 m beyond Barrel, must not.
    game.target("Bystander", {10, 0, 20});
    for (int pellet = 0; pellet < 5; ++pellet) game.object("Gaz_tank").send("BulletHitStrong", 30.0f);
    game.wait(1);
    EXPECT_EQ(C4EBombScript::gazTankExplosionsCount, 1);
    EXPECT_FLOAT_EQ(game.lifeLost("Bystander"), 97);
    EXPECT_TRUE(game.component<C4EBombScript>("Barrel").isDead);
    EXPECT_FALSE(game.component<C4EBombScript>("Distant").isDead);
}

// Each barrel stands 2.5 m from the part that it must reach; the parts are props on roots that are tagged otherwise.
TEST(Explosive, BarrelBlastReachesThePartsOfVehiclesCannonsAndGatesButNotThroughAWall) {
    ProvingGround game(R"(
  - {prefab: tank_medium, at: [-20, 0, 20], running: false, oblivious: true, peaceful: true}
  - {prefab: barrel, name: BarrelByTrack, at: [-23.7, 0, 20]}
  - {prefab: truck, at: [0, 0, 30]}
  - {prefab: barrel, name: BarrelByWheel, at: [-3.4, 0, 31.8]}
  - {prefab: mounted_cannon, at: [20, 0, 20]}
  - {prefab: barrel, name: BarrelByMount, at: [20, 0, 17.5]}
  - {prefab: base_gate, at: [0, 0, -20]}
  - {prefab: barrel, name: BarrelByPanel, at: [-1, 0, -22.5]}
  - {prefab: crate, at: [30, 0, -20]}
  - {name: Wall, at: [30, 0, -21.2], BoxCollider: {size: [3, 4, 0.3]}}
  - {prefab: barrel, name: BarrelBehindWall, at: [30, 0, -22.5]})");
    // The barrels stand at least 23 m apart, so no blast reaches another barrel's target or sets
    // that barrel off.
    for (const char* barrel :
         {"BarrelByTrack", "BarrelByWheel", "BarrelByMount", "BarrelByPanel", "BarrelBehindWall"}) {
        game.object(barrel).send("BulletHit", 1.0f);
    }
    game.wait(1);
    EXPECT_LT(game.component<MachineLifeScript>("AI_Panzer/LeftTrack").remainingLife, 1000);
    EXPECT_EQ(game.component<MachineLifeScript>("AI_Panzer/RightTrack").remainingLife, 1000);
    EXPECT_TRUE(game.component<MachineLifeScript>("WheelFrontL").isDead);
    EXPECT_LT(game.component<MachineLifeScript>("MountedCannon/Mount").remainingLife, 3000);
    EXPECT_LT(game.component<ObjectLifeScript>("MainGate/LeftPanel").life, 1500);
    EXPECT_EQ(game.component<ObjectLifeScript>("Crate").life, 45);
}

TEST(Explosive, MineKillsThePlayerWhoWalksOntoIt) {
    ProvingGround game("  - {prefab: buried_mine, at: [0, 0, 5]}");
    game.script(R"(
        wait 2
        expect field Mine C4EBombScript.isDead == false
        key down W
        until 3 field Mine C4EBombScript.isDead == true
        until 1 field MainPlayer LifeScript.isDead == true
    )");
}

TEST(Explosive, TimeBombQuickensThenClosesItsDialogAsItGoesOff) {
    ProvingGround game("  - {prefab: time_bomb, at: [0, 0, 0.8], seconds: 3}");
    game.toughenPlayer();
    // The checks fall at 1, 2.8 and 3.1 s of a 3 s fuse, so the last two bracket the blast.
    game.script(R"(
        wait 1
        expect active BombDefusal == true
        expect field TimeBomb C4EBombScript.partEmmissionRate == 1
        wait 1.8
        expect field TimeBomb C4EBombScript.partEmmissionRate == 4
        expect field TimeBomb C4EBombScript.isDead == false
        wait 0.3
        expect field TimeBomb C4EBombScript.isDead == true
        expect active BombDefusal == false
        wait 0.4
    )");
    // A hit of 2000 less the armour of 3, measurable because the player now has 10000 life.
    // Defusing after the blast must do nothing, so isStopped stays false.
    EXPECT_FLOAT_EQ(game.lifeLost("MainPlayer"), 1997);
    auto& bomb = game.component<C4EBombScript>("TimeBomb");
    bomb.defuse();
    EXPECT_FALSE(bomb.isStopped);
}

TEST(Explosive, DefusedBombNeverGoesOff) {
    ProvingGround game("  - {prefab: time_bomb, at: [0, 0, 0.8], seconds: 9}");
    // 1.5 s, the hold of 6 and the wait of 3 come to 10.5 s, past the 9 s fuse, so neither the
    // timer nor the bullet may set off a defused bomb.
    game.script(R"(
        wait 1.5
        hold BombDefusal/Button 6
        expect field TimeBomb C4EBombScript.isStopped == true
        send TimeBomb BulletHit 50
        wait 3
        expect field TimeBomb C4EBombScript.isDead == false
    )");
}

TEST(Explosive, TimeBombNeedsNeitherPlayerNorDialog) {
    for (const char* missing : {"MainPlayer", "BOMBDEFUSALDialog"}) {
        ProvingGround game("  - {prefab: time_bomb, at: [0, 0, 0.8], seconds: 1, range: 0, damage: 0}");
        game.object(missing).destroy();
        game.script("until 2 field TimeBomb C4EBombScript.isDead == true");
    }
}

TEST(Explosive, CryoTankFreezesOnceWithinItsOneRingAndSparesProps) {
    ProvingGround game("  - {prefab: cryo_tank, at: [0, 0, 15]}\n  - {prefab: crate, at: [0, 0, 17]}");
    game.target("Near", {4.9f, 0, 15});
    game.target("Far", {-5.2f, 0, 15});
    // The ring ends between 4.9 and 5.2 m. The second bullet must not bring a second blast, which
    // would double Near's loss of 10.
    game.script(R"(
        send CryoTank BulletHit 1
        send CryoTank BulletHit 1
        wait 0.6
        expect field Near LifeScript.isFreezehit == true
        expect field Far LifeScript.isFreezehit == false
        expect field Crate ObjectLifeScript.life == 45
    )");
    EXPECT_FLOAT_EQ(game.lifeLost("Near"), 10);
}

TEST(ExplosionMat, FollowsTheSmallestScaleAndClampsItsQuality) {
    TestRun game;
    game.load(R"(
objects:
  - {name: Ball, scale: [4.06, 5, 6], Model: {model: fireball}, ExplosionMat: {_quality: 7, _ramp: ["#ff0000"]}})");
    // The heat is set after loading, so the model can only show 0.25 if the script passes it on
    // during the frame.
    game.component<ExplosionMat>("Ball")._heat = 0.25f;
    game.frame();
    const auto& model = game.component<Model>("Ball");
    EXPECT_NEAR(*model.value("_Radius"), 0, 1e-5);
    EXPECT_FLOAT_EQ(*model.value("_Heat"), 0.25f);
    EXPECT_EQ(model.texture("_RampTex"), (std::vector{Color{1, 0, 0}}));
    EXPECT_EQ(model.keywords(), (std::vector<std::string>{"SCATTERING_ON", "OCTAVES_4", "QUALITY_HIGH"}));
}

}  // namespace
}  // namespace zel
