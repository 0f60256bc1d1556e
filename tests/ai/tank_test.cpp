/*
 * Spawns tanks from one-line definitions in a guard yard, lets game time pass and reads the
 * outcome from the scene: part lives, tracks, tracer length and objects named "Shell(Clone)". The
 * tests cover patrols, weapons, wrecks, boarding, a duel, and two other scripts driving the same
 * kind of hull. Shells are recognised by name alone, so a test that waits for another one first
 * renames the shell it has seen or lets it go. `ParkedTankTest` adds three crewmen and repeats
 * their boarding orders in each frame.
 */
#include "ai/guard_yard.h"
#include "ai/soldier/agent_character_behaviors.h"
#include "ai/vehicles/tank_agent_script.h"
#include "ai/vehicles/tank_ai_script.h"
#include "ai/vehicles/truck_system_script.h"
#include "platform/animation.h"
#include "world/explosives/c4e_bomb_script.h"

namespace zel {
namespace {

class TankTest : public testing::Test, public GuardYard {
protected:
    TankTest() { playerLife().remainingLife = 1e6f; }

    Ref<TankAgentScript> tank(std::string_view definition) { return spawn(definition).get<TankAgentScript>(); }
    /// It stands at the origin and faces the player, who is `metres` away.
    Ref<TankAgentScript> emplaced(float metres, std::string_view keys = "") {
        // The player is in place before the tank appears. With both speeds at 0 the distance then
        // stays at `metres`, which the range and fuse checks need.
        placePlayer(0, -metres);
        return tank(fmt::format("{{prefab: tank_medium, yaw: 180, walkSpeed: 0, runSpeed: 0, {}}}", keys));
    }
    static void wreck(const vehicles::Part& part) { part->object().send(hits::bullet, 1e5f); }
    /// Whether the camera's obstacle rays, from 6 m to its side, meet its hull and its turret.
    static bool keepsOutTheCamera(const Tank& tank) {
        // The ray starts 6 m to the side and is 6 m long, so it ends at the tank's middle line. It
        // sees the camera volumes layer and no other, so ordinary colliders do not count.
        const auto meets = [&](float height) {
            const Vec3 beside = tank.position() + Vec3{6, height, 0};
            return physics::raycast(beside, -axisRight, {6, maskOf(layers::cameraVolumes)}).has_value();
        };
        return meets(1) && meets(2);
    }
    static bool isShellDown() { return scene::find("Shell(Clone)").isSet(); }
    static bool isGunFiring(const Tank& shooter) { return shooter.gunFireTrail->localScale().z > 2; }
};

TEST_F(TankTest, PatrolsFromItsFirstStepAndASentryStaysPut) {
    // The start lies between the two patrol points, 12 m from the first. Being past z = -3 after 3
    // s shows that it set off at once, without serving its `pause` first.
    const auto rover =
        tank("{prefab: tank_medium, at: [-15, 0, 0], yaw: 180, pause: 2, patrol: [[-15, 0, -12], [-15, 0, 5]]}");
    const auto sentry = tank("{prefab: tank_medium, at: [10, 0, 10]}");
    wait(3);
    EXPECT_NEAR(rover->position().x, -15, 0.5f);
    EXPECT_LT(rover->position().z, -3);
    EXPECT_EQ(rover->object().tag(), "Body");
    EXPECT_NEAR(rover->leftTrack->get<Animator>()->speed, rover->walkSpeed, 0.1f);
    EXPECT_TRUE(rover->leftTrack->get<Animator>()->isPlaying("Roll"));
    EXPECT_FLOAT_EQ(rover->get<AudioSource>()->pitch, 1.1f);

    EXPECT_TRUE(reaches(*rover, {-15, 0, -12}, 10, 1.5f));
    EXPECT_TRUE(reaches(*rover, {-15, 0, 5}, 20, 1.5f));
    EXPECT_LT(distance(sentry->position(), {10, 0, 10}), 0.5f);
}

TEST_F(TankTest, WeaponsNeedTheirCrewAndTheirRange) {
    struct Case {
        float metres;
        int operators;
        bool gun, cannon;
    };
    // At 11 m both weapons have the range, so the crew decides: three serve both, two the cannon
    // alone, one neither. With five aboard the distance decides: 20 m is too far for the gun, and
    // 8 m is too near for either.
    for (const Case& each : {Case{11, 3, true, true},
                             {11, 2, false, true},
                             {11, 1, false, false},
                             {20, 5, false, true},
                             {8, 5, false, false}}) {
        SCOPED_TRACE(fmt::format("{} m, crew of {}", each.metres, each.operators));
        const auto shooter = emplaced(each.metres, fmt::format("operators: {}, reload: 100", each.operators));
        bool gun = false, cannon = false;
        // The flags hold on to what was seen, since a tracer or a shell may be gone by the end.
        // Returning false makes the full 4.5 s pass, which the cases that expect silence need.
        std::ignore = until(4.5f, [&] {
            gun = gun || isGunFiring(*shooter);
            cannon = cannon || isShellDown();
            return false;
        });
        EXPECT_TRUE(shooter->isOnAlertPursuit);
        EXPECT_EQ(gun, each.gun);
        EXPECT_EQ(cannon, each.cannon);
        shooter->object().destroy();
        // A shell left over from this case would count as the next tank's, so it gets time to go.
        wait(7);
    }
    // The count is static and adds up over the five tanks, one sighting for each.
    EXPECT_EQ(TankAgentScript::playerSeenCount, 5);
}

TEST_F(TankTest, ShellsComeOnTheirStepsUnlessTheTurretIsStunned) {
    const auto shooter = emplaced(20, "reload: 149");
    ASSERT_TRUE(until(6, isShellDown));
    const auto shell = scene::find<C4EBombScript>("Shell(Clone)");
    // The fuse grows with the distance. A target at half the cannon's range gets exactly
    // `shellExplodeDelay`, one at full range twice that.
    EXPECT_NEAR(shell->timeTickSec, 2 * shooter->shellExplodeDelay * 20 / shooter->cannonRange, 0.1f);
    EXPECT_EQ(shell->bombRange, shooter->shellRange);

    shell->object().setName("Spent");
    const float firedAt = time::now();
    ASSERT_TRUE(until(6, isShellDown));
    // `reload` counts steps: with 149 the next shell comes on the 150th step after the last.
    EXPECT_NEAR(time::now() - firedAt, 150 * time::stepSeconds, 0.04f);
    EXPECT_LT(playerLife().remainingLife, 1e6f);

    scene::find("Shell(Clone)")->setName("Spent");
    // The pulse goes to the turret, not the hull. The next shell must then come between 8 and 9 s
    // later, far beyond the usual reload.
    shooter->turretHead->send(hits::emp, 1.0f);
    EXPECT_FALSE(until(8, isShellDown));
    EXPECT_TRUE(until(1, isShellDown));
}

TEST_F(TankTest, ABurstWithoutATargetFiresNoShell) {
    const auto shooter = tank("{prefab: tank_medium, oblivious: true, reload: 5}");
    // The message starts the burst directly, past the tank's own decision to fire, so the missing
    // target is all that can hold the shell back.
    shooter->object().send("CannonAttack");
    EXPECT_FALSE(until(1.5f, isShellDown));
}

TEST_F(TankTest, ACannonWithoutRangeGivesItsShellNoFuse) {
    const auto shooter = emplaced(20, "sight: 0, reload: 5");
    // A burst without a target fires nothing, so the tank must have found the player before the
    // order is sent.
    ASSERT_TRUE(until(1, [&] { return shooter->targetPlayer.isSet(); }));
    shooter->object().send("CannonAttack");
    ASSERT_TRUE(until(1, isShellDown));
    // Distance over range would be 20 / 0 here. The fuse must come out as 0, neither infinite nor
    // NaN.
    EXPECT_EQ(scene::find<C4EBombScript>("Shell(Clone)")->timeTickSec, 0);
}

TEST_F(TankTest, AnyDeadPartStopsItLetsTheCrewOutAndKeepsOutTheCamera) {
    // Pointers to members let one body try the five parts, with a new tank for each.
    for (const auto part :
         {&Tank::engineLife, &Tank::bodyLife, &Tank::turretLife, &Tank::leftTrackLife, &Tank::rightTrackLife}) {
        // The patrol keeps the tank on the move when it is hit, so that the check on its position
        // afterwards proves a stop.
        const auto victim =
            tank("{prefab: tank_medium, at: [-10, 0, 0], patrol: [[-10, 0, 15]], crew: [tank_crewman, tank_crewman]}");
        wait(2);
        EXPECT_FALSE(victim->enemyOperator2->isActive());
        EXPECT_FALSE(keepsOutTheCamera(*victim));
        const Vec3 hitAt = victim->position();
        wreck((*victim).*part);
        wait(1);
        EXPECT_TRUE(victim->get<LifeScript>()->isDead);
        EXPECT_TRUE(keepsOutTheCamera(*victim));
        EXPECT_LT(distance(victim->position(), hitAt), 0.5f);
        // Losing the engine or the body silences the motor. Losing the turret or a track kills the
        // tank too, but leaves the sound running.
        EXPECT_EQ(victim->get<AudioSource>()->isPlaying(), part != &Tank::engineLife && part != &Tank::bodyLife);
        for (const Ref<Object>& member : {victim->enemyOperator1, victim->enemyOperator2}) {
            EXPECT_TRUE(member->isActive());
            EXPECT_LT(member->distanceTo(victim->object()), 5);
            member->destroy();
        }
        victim->object().destroy();
        wait(0.5f);
    }
}

class ParkedTankTest : public TankTest {
protected:
    // `parked`, `hatch` and `crew` are initialised before this body runs. The crewmen stand at x =
    // -7, -14 and -21, so `crew[0]` has the shortest way and is expected aboard first.
    ParkedTankTest() {
        for (int index = 0; index < 3; ++index) {
            crew.push_back(person(fmt::format("{{prefab: tank_crewman, at: [{}, 0, 8]}}", -7 - 7 * index)));
        }
        // The tank refers to the same three objects that `rally` sends to it, so whoever it lets
        // out can be checked through `crew`.
        parked->enemyOperator1 = crew[0]->object();
        parked->enemyOperator2 = crew[1]->object();
        parked->enemyOperator3 = crew[2]->object();
    }

    /// What a mission rule does in each frame, until so many are aboard.
    bool rally(int aboard, float seconds) {
        return until(seconds, [&] {
            for (const auto& member : crew) {
                AgentCharacterBehaviors::agentSetRunTo(member, hatch);
                AgentCharacterBehaviors::checkAgentGoTank(member, hatch, parked);
            }
            return parked->tankOperators >= aboard;
        });
    }

    // Must stay above `hatch`, whose initialiser looks for a child of this tank.
    Ref<TankAgentScript> parked = tank("{prefab: parked_tank_medium}");
    Ref<Object> hatch = parked->object().child("Hatch");
    std::vector<Ref<AgentNavMeshScript>> crew;
};

TEST_F(ParkedTankTest, TheSecondToBoardStartsIt) {
    // Before the noise, three seconds of orders bring nobody aboard. After it, twelve are enough
    // for the first man.
    EXPECT_FALSE(rally(1, 3));
    // His entry stays in `crew`, so the later rallies go on passing a destroyed member to both
    // calls.
    crew[2]->object().destroy();
    makeNoise("noise_bomb", {-12, 0, 12});
    ASSERT_TRUE(rally(1, 12));
    EXPECT_FALSE(parked->isRunning);
    EXPECT_EQ(parked->object().tag(), "Untagged");
    ASSERT_TRUE(rally(2, 12));
    // Gives the tank a few frames to act on the new count.
    wait(0.1f);
    EXPECT_TRUE(parked->isRunning);
    EXPECT_EQ(parked->object().tag(), "Body");
    EXPECT_FALSE(crew[0]->object().isActive());
}

TEST_F(ParkedTankTest, AWreckLetsOutOnlyThoseAboardAndTakesNobodyIn) {
    makeNoise("noise_bomb", {-12, 0, 12});
    ASSERT_TRUE(rally(1, 12));
    // He is still on his way. Letting him out as well would move him to the tank, more than 1 m
    // from here.
    const Vec3 straggler = crew[2]->position();
    wreck(parked->engineLife);
    wait(0.1f);
    EXPECT_TRUE(crew[0]->object().isActive());
    EXPECT_LT(distance(crew[2]->position(), straggler), 1);

    EXPECT_FALSE(rally(2, 12));
    // The wreck does not reset the count: it stays at the one who had boarded. The straggler does
    // reach the hatch, which shows that he was turned away and not merely late.
    EXPECT_EQ(parked->tankOperators, 1);
    EXPECT_LT(crew[2]->object().distanceTo(*hatch), 2.5f);
}

TEST_F(TankTest, AnAllyAndAnEnemyFightItOut) {
    // Keeps the player far from both tanks, which stand 20 m apart and face each other.
    placePlayer(45, -45);
    const auto ally = tank("{prefab: tank_allied, at: [-20, 0, -25]}");
    const auto enemy = tank("{prefab: tank_light, at: [-20, 0, -5], yaw: 180}");
    ASSERT_TRUE(until(120, [&] { return enemy->isWrecked(); }));
    EXPECT_FALSE(ally->isWrecked());
    // With its enemy wrecked, the ally must drop the alert by itself.
    EXPECT_TRUE(until(2, [&] { return !ally->isOnAlertPursuit; }));
}

TEST_F(TankTest, TheOlderAgentOutlivesItsTurretAndKeepsToOneSide) {
    placePlayer(0, -20);
    // The newer script is removed so that a single one drives the hull. Paths that begin with
    // "@./" point the script at the prefab's own children.
    Object& hull = spawn(R"({prefab: tank_medium, tag: Body, yaw: 180, TankAgentScript: remove, TruckSystemScript: {
        isRunning: true, visibilityDistance: 30, posXChar: 15, posZChar: 0, engineLife: "@./Engine", bodyLife: "@./Hull",
        turretLife: "@./Turret", leftTrackLife: "@./LeftTrack", rightTrackLife: "@./RightTrack", turretHead: "@./Turret",
        lookPoint: "@./LookPoint", gunY: "@./GunMount", gunPoint: "@./GunPoint", gunFireTrail: "@./GunPoint/Tracer",
        cannonY: "@./CannonMount", cannonPoint: "@./CannonPoint", cannonShellPrefab: tank_shell}})");
    const auto older = hull.get<TruckSystemScript>();
    // In the newer script this would be the end of the tank. Here it still drives and fires, and
    // the lost track further down is what kills it.
    wreck(older->turretLife);
    wait(1);
    // While the player is within 30 m, the goal is his position plus the offset: x = 0 + 15, z =
    // -20 + 0.
    EXPECT_LT(distance(older->agent->destination(), {15, 0, -20}), 1);
    EXPECT_TRUE(until(4, isShellDown));
    EXPECT_EQ(TruckSystemScript::playerSeenCount, 1);

    placePlayer(45, -20);
    wait(0.1f);
    // Beyond that distance the offset is dropped, so x is 45 and not 45 + 15 = 60.
    EXPECT_NEAR(older->agent->destination().x, 45, 1) << "out of sight, it drives to the very spot";

    wreck(older->leftTrackLife);
    wait(0.1f);
    EXPECT_TRUE(hull.get<LifeScript>()->isDead);
}

TEST_F(TankTest, TracksAloneGatherSpeedAndStopAtOnce) {
    const auto tracks =
        spawn(R"({prefab: tank_medium, TankAgentScript: remove, VehicleAIDrive: {}, VehicleNavMeshResize: {},
        TankAiScript: {isRunning: true, leftTrack: "@./LeftTrack", rightTrack: "@./RightTrack"}})")
            .get<TankAiScript>();
    const auto animator = tracks->rightTrack->get<Animator>();
    wait(10);
    // After 10 s this is about 0.63, as for a speed that nears 1 with a time constant of 10 s.
    EXPECT_NEAR(animator->speed, 1 - std::exp(-1.0f), 0.02f);
    tracks->tankSpeed = 0;
    wait(0.1f);
    EXPECT_EQ(animator->speed, 0);
    // A speed above 0 is set again, so that `isRunning` alone accounts for the standstill.
    tracks->tankSpeed = 3;
    tracks->isRunning = false;
    wait(0.1f);
    EXPECT_EQ(animator->speed, 0);
}

}  // namespace
}  // namespace zel
