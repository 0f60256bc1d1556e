/*
 * Sends trucks, a plane and a saucer through a yard and checks where they are, and in what state,
 * after set times. The road vehicles share one straight path and start only when setOff has given
 * it to their driver. Distances along it follow from speed and time, counted from x = -40. The
 * saucer has no road and goes after whatever object it is told to follow.
 */
#include <numbers>

#include "ai/guard_yard.h"
#include "ai/vehicles/ai_car.h"
#include "ai/vehicles/plane_ai.h"
#include "ai/vehicles/ufo.h"

namespace zel {
namespace {

class CarrierTest : public testing::Test, public GuardYard {
protected:
    /// On a straight road of 80 m, along z = 5 from the west.
    template <class Vehicle>
    Ref<Vehicle> setOff(std::string_view definition) {
        // The path is set before the vehicle is switched to running, so that it has a road from
        // its first moving step.
        const Ref<Vehicle> vehicle = spawn(definition).get<Vehicle>();
        vehicle->driver->setPath(road);
        vehicle->isRunning = true;
        return vehicle;
    }

    // GuardYard is a base class and so is constructed before this member, which is why spawn can
    // be called here. Each test gets a road of its own.
    Ref<Spline> road = spawn("{name: Road, Spline: {nodes: [[-40, 0, 5], [40, 0, 5]]}}").get<Spline>();
};

TEST_F(CarrierTest, AnUndisturbedTruckLeavesAtTheEndOfItsRoad) {
    const auto truck = setOff<AI_Car>("{prefab: truck, speed: 10}");
    // At speed 10 the truck covers 40 m in 4 s, from x = -40 to 0. The remaining 40 m end at 8 s,
    // and the check at 8.2 s finds it gone with its soldier still inactive.
    wait(4);
    EXPECT_NEAR(truck->position().x, 0, 0.5f);
    EXPECT_TRUE(truck->get<AudioSource>()->isPlaying());
    wait(4.2f);
    EXPECT_FALSE(truck->object().isActive());
    EXPECT_FALSE(truck->enemySensed);
    EXPECT_FALSE(truck->enemyOperator1->isActive());
}

TEST_F(CarrierTest, AnAlarmStopsTheTruckAndPutsItsSoldiersDown) {
    struct Case {
        std::string_view alarm;
        bool ignoresNoise;
    };
    // The cases share one yard. The one that moves the player comes last, for nothing in the loop
    // puts him back. Only seeing him makes the soldiers ignore noises; a hit or a shot leaves them
    // open to further sounds.
    for (const Case& each : {Case{"send Body BulletHit 30", false},
                             {"spawn noise_pistol -20 0 10 SoundTagHGun1(Clone)", false},
                             {"place MainPlayer -22 0 0", true}}) {
        SCOPED_TRACE(each.alarm);
        const auto truck = setOff<AI_Car>("{prefab: truck}");
        wait(2);
        script(each.alarm);
        ASSERT_TRUE(until(1, [&] { return truck->enemySensed; }));
        EXPECT_FALSE(truck->isRunning);
        EXPECT_TRUE(shows(truck->object(), "vehicle_alert"));
        EXPECT_LT(truck->enemyOperator2->distanceTo(*truck->spawnPoint2), 1);
        EXPECT_EQ(truck->enemyOperator2->get<AgentNavMeshScript>()->ignoreMajorAllert, each.ignoresNoise);
        // The soldiers are destroyed one by one along with the truck, so that none is left to
        // react to the next alarm.
        for (const Ref<Object>& gone : {truck->enemyOperator1, truck->enemyOperator2, Ref<Object>(truck->object())})
            gone->destroy();
        wait(20);
    }
}

TEST_F(CarrierTest, AFleeingTruckIsStoppedByADeadWheel) {
    const auto truck = setOff<AI_Car>("{prefab: truck, speed: 10, AI_Car: {speedUpWhenHit: true}}");
    script("send Body BulletHit 30\nwait 1");
    // The hit raises the speed aimed at from 10 to 15 and does not stop the truck.
    EXPECT_EQ(truck->lerpSpeed, 15);
    script("send WheelFrontL BulletHit 90\nwait 2");
    EXPECT_FALSE(truck->isRunning);
    // With a wheel gone, physics takes over the body for a while. Four seconds later it is
    // kinematic again, and the height check shows that it has not sunk through the ground
    // meanwhile.
    EXPECT_FALSE(truck->get<RigidBody>()->isKinematic());
    wait(4);
    EXPECT_TRUE(truck->get<RigidBody>()->isKinematic());
    EXPECT_GT(truck->position().y, -0.5f);
    EXPECT_FALSE(truck->isDead);
    script("send Body BulletHit 2000\nframes 1");
    EXPECT_TRUE(truck->isDead);
}

TEST_F(CarrierTest, ABarrierOnTheStopLayerHaltsATruckButNotAPlane) {
    spawn("{layer: 9, at: [-20, 1.5, 5], BoxCollider: {size: [0.5, 3, 6]}}");
    const auto truck = setOff<AI_Car>("{prefab: truck}");
    const auto plane = setOff<PlaneAI>("{prefab: cargo_plane}");
    wait(4);
    // The truck halts about 3 m short of the barrier's centre at x = -20. The plane, on the same
    // road, must have passed through it.
    EXPECT_NEAR(truck->position().x, -23, 1);
    EXPECT_GT(plane->position().x, 10);
}

TEST_F(CarrierTest, ATrailerSwingsRoundAfterItsTruckAndStopsItAtABarrier) {
    spawn("{layer: 9, at: [-10, 1.5, 11], BoxCollider: {size: [0.5, 3, 2]}}");
    // Wide of the truck, so that only the trailer meets the barrier.
    const auto truck = setOff<AI_Car>(R"({prefab: truck, yaw: 90, speed: 6, children: [
        {name: Trailer, at: [-6, 1.5, -5], yaw: 60, BoxCollider: {}, RigidBody: {isKinematic: true},
         AI_Car: {isPassive: true, noLooking: true, lookPoint: "@."}}]})");
    const Ref<Object> trailer = truck->object().child("Trailer");
    wait(1);
    // The angle shrinks exponentially at a rate of 1 per second: after one second 60 degrees have
    // become 60 / e, about 22.
    EXPECT_NEAR(angleBetween(trailer->forward(), truck->object().forward()), 60 / std::numbers::e, 2);
    ASSERT_TRUE(until(8, [&] { return !truck->isRunning; }));
    // The barrier's near face is at x = -10.25, so the trailer's centre comes to rest about half a
    // metre before it.
    EXPECT_NEAR(trailer->position().x, -10.75f, 0.5f);
}

TEST_F(CarrierTest, AShotPlaneDropsItsSoldiersAndSpeedsOn) {
    const auto plane = setOff<PlaneAI>(R"({prefab: cargo_plane, speed: 5, crew: [soldier], operators: 1,
        PlaneAI: {increaseSpeedAt: true, increaseSpeedAtLocation: 20, increaseSpeedValue: 25}})");
    script("wait 2\nsend LeftEngine BulletHit 200\nframes 1");
    EXPECT_TRUE(plane->leftProppeler->isDead);
    EXPECT_TRUE(plane->enemyOperator1->isActive());
    EXPECT_EQ(plane->lerpSpeed, 5);
    // At speed 5 the plane is 10 m along after the first 2 s and 22.5 m after these, just past the
    // 20 m mark where it speeds up. The last 57.5 m take about 2.3 s at 25, within the 3 s
    // allowed.
    wait(2.5f);
    EXPECT_EQ(plane->lerpSpeed, 25);
    EXPECT_TRUE(until(3, [&] { return !plane->object().isActive(); }));
}

class SaucerTest : public testing::Test, public GuardYard {
protected:
    // Returns once the victim has been lifted above 5 m. It has to return void, because a gtest
    // ASSERT leaves the function that it stands in.
    void sendAfter(Object& victim) {
        saucer->followObject = victim;
        ASSERT_TRUE(until(25, [&] { return victim.position().y > 5; }));
    }

    Ref<UFOmodule> saucer = spawn("{prefab: saucer, at: [30, 50, 0], active: true}").get<UFOmodule>();
};

TEST_F(SaucerTest, LiftsACorpseAwayAndLeavesOthersAlone) {
    Object& boss = person("{prefab: last_boss, at: [0, 0, 5]}").object();
    Object& bystander = person("{prefab: soldier, at: [1.5, 0, 5], oblivious: true}").object();
    boss.send(hits::bullet, 1e5f);
    sendAfter(boss);
    EXPECT_TRUE(until(12, [&] { return !boss.isActive(); }));
    // Vanishing alone is not enough: the corpse must have been carried above 20 m first, while the
    // soldier 1.5 m beside it stays on the ground.
    EXPECT_GT(boss.position().y, 20);
    EXPECT_LT(bystander.position().y, 0.5f);
    wait(5);
    EXPECT_LT(saucer->mainBeam->localScale().y, 0.02f);
}

TEST_F(SaucerTest, OnlyTheLivingGetTheirWitsBackWhenDropped) {
    for (const bool isAlive : {true, false}) {
        AgentNavMeshScript& victim = person("{prefab: last_boss, at: [0, 0, 5]}");
        if (!isAlive) victim.object().send(hits::bullet, 1e5f);
        sendAfter(victim.object());
        EXPECT_FALSE(victim.isEnabled());
        // Moving the victim aside breaks the beam's hold. Its agent script was off while it was
        // carried and may come back on only if it is alive, or a corpse would start to walk.
        victim.object().setPosition({20, 0, 5});
        wait(0.1f);
        EXPECT_EQ(victim.isEnabled(), isAlive);
        // The same saucer serves both cases, so the first victim must be gone before the second is
        // spawned on its spot.
        victim.object().destroy();
    }
}

}  // namespace
}  // namespace zel
