/*
 * Checks when turrets, a mounted cannon and armoured machines shoot, fall silent, are stunned and
 * die. The turret timing tests count frames in which a muzzle object becomes active, while the
 * others let seconds pass and read the life that the player or a target has lost. Several tests
 * also remove a target or a part halfway through, since the scripts must go on working when
 * something they refer to is gone.
 */
#include "platform/render.h"
#include "world/machines/machine_life_script.h"
#include "world/proving_ground.h"

namespace zel {
namespace {

/// The frames, within so many, in which the named muzzle begins to flash.
std::vector<int> shotFrames(ProvingGround& game, std::string_view muzzle, int frames) {
    // Only the change from dark to lit counts, so a flash that lasts several frames is one shot.
    // Frames are numbered from 0 at the call, and two shots are told apart only if the muzzle goes
    // dark between them.
    std::vector<int> shots;
    bool wasFlashing = false;
    for (int frame = 0; frame < frames; ++frame) {
        game.frame();
        const bool isFlashing = game.object(muzzle).isActive();
        if (isFlashing && !wasFlashing) shots.push_back(frame);
        wasFlashing = isFlashing;
    }
    return shots;
}

TEST(Turret, WarmsUpThenFiresBurstsOfTen) {
    ProvingGround game("  - {prefab: turret, at: [0, 0, 8], interval: 15}");
    // An interval of 15 puts shots 16 frames apart. The first comes at 35, the tenth at 35 + 144 =
    // 179 and the eleventh at 179 + 57 = 236, so 250 frames are enough to see the next burst
    // begin.
    const std::vector<int> shots = shotFrames(game, "Head/GunPoint", 250);
    ASSERT_GE(shots.size(), 11u);
    EXPECT_EQ(shots[0], 20 + 15);
    EXPECT_EQ(shots[9] - shots[0], 9 * 16);
    EXPECT_EQ(shots[10] - shots[9], 41 + 16);
}

TEST(Turret, DoubleTurretBeginsWithItsSecondBarrel) {
    ProvingGround game("  - {prefab: double_turret, at: [0, 0, 8], interval: 15}");
    // The first shot is at 35, as with the single turret, but this barrel then fires at every
    // second turn, 2 * 16 = 32 frames apart. The third shot falls in the last of the 100 frames.
    EXPECT_EQ(shotFrames(game, "BarrelPoint2", 100), (std::vector{35, 67, 99}));
}

TEST(Turret, EveryKindHitsAStandingPlayerAndRestsWhilePaused) {
    for (const char* kind : {"basic_turret", "turret", "double_turret", "electric_turret"}) {
        SCOPED_TRACE(kind);
        ProvingGround game(fmt::format("  - {{prefab: {}, at: [5, 0, 7]}}", kind));
        game.toughenPlayer();
        ASSERT_TRUE(game.until(6, [&] { return game.lifeLost("MainPlayer") > 0; }));
        time::setScale(0);
        const float lost = game.lifeLost("MainPlayer");
        game.wait(6);
        EXPECT_EQ(game.lifeLost("MainPlayer"), lost);
    }
}

TEST(Turret, HoldsFireOutOfRangeBehindAWallWhileStunnedAndWhenDead) {
    ProvingGround game(R"(
  - {prefab: turret, name: Far, at: [13, 0, 0]}
  - {prefab: turret, name: Blind, at: [0, 0, 8]}
  - {name: Wall, at: [0, 0, 4], BoxCollider: {size: [4, 8, 0.3]}}
  - {prefab: turret, name: Stunned, at: [-8, 0, 0]}
  - {prefab: basic_turret, name: Dead, at: [0, 0, -8]})");
    game.script("send Stunned EMPHit 0\nsend Dead BulletHit 400\nwait 5");
    EXPECT_EQ(game.lifeLost("MainPlayer"), 0);
    EXPECT_FALSE(game.findObject("Dead/Head"));
    // Only the stunned turret's state can have changed by now, so a hit within these 3 s shows
    // that the stun wears off and that the earlier silence was not for want of a working gun.
    EXPECT_TRUE(game.until(3, [&] { return game.lifeLost("MainPlayer") > 0; }));
}

TEST(Turret, OutlivesItsTargetAndItsHead) {
    ProvingGround game(R"(
  - {id: Mark, at: [20, 0, 5]}
  - {prefab: basic_turret, name: Bereft, at: [20, 0, 0], target: "@Mark"}
  - {prefab: turret, name: Headless, at: [0, 0, 8]})");
    game.script("frames 5\nremove Mark\nremove Headless/Head\nwait 2\nsend Headless BulletHit 400");
    EXPECT_EQ(game.component<Model>("Bereft/Head/Lamp").color, (Color{1, 0, 0}));
    EXPECT_EQ(game.lifeLost("MainPlayer"), 0);
    game.script("expect field Headless TurretLifeScript.isDead == true");
}

TEST(MountedCannon, ShellsOnlyWhileMannedAndForgetsWhatIsGone) {
    ProvingGround game(
        "  - {prefab: mounted_cannon, at: [0, 0, 5], interval: 2, MountedCannonScript: {cannonAccuracy: 0.5}}");
    game.target("AI_Enemy_Far", {0, 0, 28});
    game.script(R"(
        wait 5
        expect count Shell == 0
        place MainPlayer 0 0 2.8
        until 4 count Shell == 1
        wait 1.3
    )");
    EXPECT_EQ(game.object("MountedCannon").tag(), "Player");
    // One shell of 1200 less the armour of 3.
    EXPECT_FLOAT_EQ(game.lifeLost("AI_Enemy_Far"), 1197);
    game.script(R"(
        remove AI_Enemy_Far
        wait 7
        expect count Shell == 0
        send Mount ObjectBreakHit 5000
        frames 1
        expect field MountedCannon LifeScript.isDead == true
    )");
}

TEST(MachineLife, IsStunnedThenDiesSmokesSinksAndGoes) {
    ProvingGround game(R"(
  - name: AI_Panzer_AI_Vehicle
    id: hull
    at: [0, 0, 20]
    MachineLifeScript: {armor: 3, isDestructible: true, disableMelleeDamage: true, smokesPrefab: wreck_smoke})");
    // A Ref can be tested after its object is destroyed, which the last check relies on.
    const Ref<MachineLifeScript> life = game.component<MachineLifeScript>("AI_Panzer_AI_Vehicle");
    life->object().send("MeleeHit", 500.0f);
    life->object().send("EMPHit", 13.0f);
    // The melee hit is ignored and the EMP hit of 13 loses 3 to armour, so 10 of 100 life is gone.
    EXPECT_FLOAT_EQ(life->remainingLife, 90);
    game.wait(5.1f);
    EXPECT_TRUE(life->isEMPhit);
    game.wait(0.2f);
    EXPECT_FALSE(life->isEMPhit);

    // The first shell takes 93 - 3 = 90, exactly what is left. The second hits a wreck and must
    // not count the death again. The name holds both AI_Panzer and AI_Vehicle, and both counters
    // go up by one.
    for (int hit = 0; hit < 2; ++hit) life->object().send("CannonHit", 93.0f);
    EXPECT_EQ(MachineLifeScript::enemyTankCount, 1);
    EXPECT_EQ(MachineLifeScript::enemyVehicleCount, 1);
    game.script("wait 1.1\nexpect count wreck_smoke == 0\nwait 2\nexpect count wreck_smoke == 1");
    EXPECT_EQ(life->position().y, 0);
    game.wait(2);
    EXPECT_TRUE(life && life->position().y < -0.3f);
    game.wait(0.2f);
    EXPECT_FALSE(life);
}

}  // namespace
}  // namespace zel
