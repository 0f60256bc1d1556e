/*
 * Fires guns and strikes blows in a yard and checks the damage, ammunition, charge, noise and
 * sleep that follow. Each test builds a Yard, places enemies where it needs them, plays touches
 * and keys as script lines, and then reads the life lost and the counters. The ammunition slots,
 * GameDataScript and MissionMonitor are static state, which tests set directly after the Yard is
 * built and read after the shot.
 */
#include "player/noise/player_sfx_script.h"
#include "player/yard.h"
#include "state/mission/mission_monitor.h"

namespace zel {
namespace {

constexpr auto aimAndFire = "hold FireZone 1.2\nframes 2";

TEST(Shooting, EveryGunAndKindDealsItsDamageAtItsCost) {
    struct Case {
        int gun, kind;
        float damage;  ///< Of each ray, 2 m from the muzzle at most.
        int rays, rounds, darts;
        float charge;
        bool isHeard = true;
    };
    const Case cases[] = {
        {1, 0, 50, 1, 1, 0, 0},  {1, 1, 50, 1, 0, 1, 0, false}, {1, 2, 50, 1, 1, 0, 0, false}, {1, 3, 50, 3, 1, 0, 5},
        {2, 0, 90, 1, 1, 0, 0},  {2, 1, 90, 3, 3, 0, 0},        {2, 2, 90, 1, 1, 0, 15},       {2, 3, 90, 3, 1, 0, 10},
        {3, 0, 35, 10, 1, 0, 0}, {3, 1, 35, 20, 2, 0, 0},       {3, 2, 35, 15, 1, 0, 0},       {3, 3, 35, 10, 2, 0, 20},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("gun {} kind {}", each.gun, each.kind));
        Yard game(each.gun, each.kind);
        const LifeScript& enemy = game.enemy(1.2f);
        game.script(aimAndFire);
        // The target takes 3 off every ray and not once off the sum: gun 1 kind 3 deals (50 - 3) *
        // 3 = 141.
        EXPECT_EQ(Yard::lost(enemy), (each.damage - 3) * static_cast<float>(each.rays));
        EXPECT_EQ(enemy.isEMPhit, each.gun == guns::magnum && each.kind == ammo::empShot);
        EXPECT_EQ(ammoSlot(each.gun).remainingBullets, 20 - each.rounds);
        EXPECT_EQ(ammoSlot(guns::pistol).remainingTranq, 20 - each.darts);
        EXPECT_EQ(game.component<PlayerBatteryGuageScript>("MainPlayer").remainingCharge, 500 - each.charge);
        EXPECT_EQ(scene::findWithTag("SoundFlag").isSet(), each.isHeard);
    }
}

TEST(Shooting, AShotgunSlotOnAtAStateOfNoKindTakesNoShellAndCapsTheMarker) {
    for (const int state : {GearSetting::GEAR, GearSetting::GEAR4}) {
        SCOPED_TRACE(state);
        Yard game(guns::shotgun);
        ammoSlot(guns::shotgun).setState(state);
        ammoSlot(guns::shotgun).isOn = true;
        const LifeScript& far = game.enemy(30);
        game.script("touch 1 down 0.91 0.83\nwait 1.5");
        // Uncapped, the marker would settle at 30 / 15 + 0.1 = 2.1.
        EXPECT_NEAR(game.player().aimTarget->object().localScale().x, 0.8f, 0.01f);
        game.script("touch 1 up 0.91 0.83\nframes 2");
        EXPECT_GT(Yard::lost(far), 0);

        const LifeScript& near = game.enemy(1.2f, 180, "name: Near");
        game.script(aimAndFire);
        // Ten rays of 35 less 3 make 320, the same as kind 0 in the table above, but here the slot
        // keeps its 20 shells.
        EXPECT_EQ(Yard::lost(near), 10 * (35 - 3));
        EXPECT_EQ(ammoSlot(guns::shotgun).remainingBullets, 20);
        EXPECT_EQ(MissionMonitor::playerGunShots, 2);
    }
}

TEST(Shooting, LockOnTurnsToTheEnemyAndSparesCivilians) {
    Yard game(guns::pistol);
    const LifeScript& civilian = game.enemy(5, 180, "name: AI_Civilian");
    const LifeScript& enemy = game.enemy(30);
    // This is about 20 m from the origin, the root of 64 + 342, and off to the side, so the player
    // has to turn to hit. At that range a ray of 50 has lost 10, and the usual 3 leaves 37.
    game.script("place AI_Enemy 8 0 18.5");
    game.script(aimAndFire);
    EXPECT_EQ(Yard::lost(civilian), 0);
    EXPECT_EQ(Yard::lost(enemy), 50 - 10 - 3);
}

TEST(Shooting, AHeadShotHurtsMoreAndADartThereBringsSleep) {
    for (const int kind : {ammo::laserSight, ammo::darts}) {
        Yard game(guns::pistol, kind);
        const LifeScript& enemy = game.enemy(7);
        GameDataScript::gunSetting.isOn = true;
        game.script("touch 1 down 0.91 0.83\nframes 1");
        RpgCharacterControlScript& controls = game.controls();
        for (int frame = 0; frame < 90; ++frame) {
            const Object& camera = game.object("Main Camera");
            // The wanted angles are worked out anew in each frame because the camera itself moves
            // as the view turns. Closing a fraction of the gap at a time lets the aim settle on a
            // point 0.15 above the head collider's position.
            const Vec3 wanted =
                toEuler(lookRotation(enemy.headCollider->position() + axisUp * 0.15f - camera.position()));
            controls.camOrbitalAngle += deltaAngle(camera.eulerAngles().y, wanted.y) * 0.15f;
            controls.vrAngle += deltaAngle(camera.eulerAngles().x, wanted.x) * 0.2f;
            game.script("frames 1");
        }
        game.script("touch 1 up 0.91 0.83\nframes 2");
        EXPECT_EQ(enemy.isSleeping, kind == ammo::darts);
        // At this range the bullet is worth 46. The head's factor comes before the 3 is taken off:
        // 46 * 1.5 - 3 = 66. A dart does 5 - 3 = 2.
        EXPECT_EQ(Yard::lost(enemy), kind == ammo::darts ? 5 - 3 : 46 * 1.5f - 3);
    }
}

TEST(Shooting, NothingIsFiredWithoutRoundsOrIntoAWall) {
    Yard game(guns::magnum, ammo::tripleShot);
    // A triple shot costs three rounds, so two are too few, and they must not be spent on a part
    // of it.
    ammoSlot(guns::magnum).remainingBullets = 2;
    game.script(aimAndFire);
    EXPECT_EQ(ammoSlot(guns::magnum).remainingBullets, 2);

    // With the slot off, the two rounds left are enough for a plain shot, so it is the wall that
    // holds it back. The near face of the box stands at 1.3 - 0.5 = 0.8. The count of 0 below
    // covers the first attempt too.
    ammoSlot(guns::magnum).isOn = false;
    game.spawn("{at: [0, 0, 1.3], BoxCollider: {size: [4, 6, 1]}}");
    game.script(aimAndFire);
    EXPECT_EQ(MissionMonitor::playerGunShots, 0);
}

TEST(Shooting, AGunSwitchDuringTheFlashPutsItOut) {
    Yard game(guns::pistol);
    game.script("hold FireZone 0.5");
    // Without a lit flash here, the check after the switch would pass without showing anything.
    ASSERT_TRUE(game.player().gun1Point->isActive());
    game.script("send MainPlayer setGun2\nwait 0.2");
    EXPECT_FALSE(game.player().gun1Point->isActive());
}

TEST(Shooting, AShotPassesThroughItsOwnShooter) {
    Yard game(guns::pistol);
    const LifeScript& enemy = game.enemy(3);
    // The ray starts 2 m behind the player and the enemy stands 3 m in front, so it has to cross
    // the player's own body.
    game.player().fireRandomShot(game.spawn("{at: [0, 1, -2]}"), 0, 0, "BulletHit");
    EXPECT_EQ(Yard::lost(*game.player().playerLife), 0);
    EXPECT_GT(Yard::lost(enemy), 0);
}

TEST(Shooting, ManualAimTurnsTheBodyTheShortWay) {
    Yard game(guns::pistol);
    GameDataScript::gunSetting.isOn = true;
    // Two whole turns and 10 degrees: the body should settle at 10 and not wind round after the
    // full 730.
    game.controls().camOrbitalAngle = 730;
    game.script("hold FireZone 1");
    EXPECT_NEAR(game.player().angle, 10, 0.5f);
}

TEST(Shooting, ARifleBurstIsNineRaysUnlessTheSoldierMoves) {
    Yard game;
    const Ref<RpgCharachterScript> soldier = game.enemy(-5, 180, "gun: 4").get<RpgCharachterScript>();
    const LifeScript& target = game.enemy(-6, 0, "name: Target");
    game.script("wait 0.5");
    soldier->IdleNM_Agent(true);
    game.script("wait 0.5");
    soldier->selectedAIGunPoint->lookAt(target.position() + axisUp);
    soldier->ShootGunNM_Agent();
    game.script("wait 2");
    EXPECT_EQ(Yard::lost(target), 9 * (60 - 3));

    // Running straight after the order calls off the second burst, so the total stays at the first
    // one's 9 * 57 = 513.
    soldier->ShootGunNM_Agent();
    soldier->RunningNM_Agent();
    game.script("wait 2");
    EXPECT_EQ(Yard::lost(target), 9 * (60 - 3));
}

TEST(Melee, BlowsLandOnceByChargeAndSide) {
    struct Case {
        float heldSeconds, distance, enemyYaw, damage;
        bool sleeps;
    };
    // A hold of 1.5 s adds 47 to the plain 22, while 0.9 s is not yet enough. An enemy at yaw 0
    // has his back to the player and falls asleep; from the side, at 90, he does not. At 2.5 m the
    // blow falls short.
    const Case cases[] = {
        {0.05f, 0.7f, 180, 22, false}, {0.05f, 1.3f, 180, 22, false},     {0.9f, 1.3f, 90, 22, false},
        {0.05f, 1.1f, 0, 22, true},    {1.5f, 1.1f, 180, 22 + 47, false}, {0.05f, 2.5f, 0, 0, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("held {} at {} yaw {}", each.heldSeconds, each.distance, each.enemyYaw));
        Yard game;
        const LifeScript& enemy = game.enemy(each.distance, each.enemyYaw);
        // The two seconds after the release leave time for a second hit from the same blow, which
        // would show as double damage.
        game.script(fmt::format("hold MeleeZone {}\nwait 2", each.heldSeconds));
        EXPECT_EQ(Yard::lost(enemy), each.damage);
        EXPECT_EQ(enemy.isSleeping, each.sleeps);
        EXPECT_EQ(MissionMonitor::playerMeleeSleepHits, each.sleeps ? 1 : 0);
    }
}

TEST(Melee, ChargingSwishesThreeTimesWithTheBodysOwnSwish) {
    Yard game;
    GameDataScript::isSoundOn = true;
    // A long sound in place of the swish, so that all three still sound when the charge is full.
    const Sound swish = Sound::named("ambience_wind");
    ASSERT_GT(swish.seconds(), 2);
    game.component<PlayerSFXScript>("MainPlayer").swishSound = swish;
    const AudioSource& voice = game.component<AudioSource>("MainPlayer");
    game.script("hold MeleeZone 1.5");
    EXPECT_EQ(voice.timesSounding(swish), 3);
}

}  // namespace
}  // namespace zel
