/*
 * Pits soldiers against the player, or against objects tagged like him, to check what they see,
 * whom they alert, how a chase goes and how long a fight lasts. Every case has its own GuardYard,
 * and a soldier spawned without a yaw looks along positive z, which gives the placings their
 * meaning. Several tests read static counters, which tell who was seen, put to sleep or killed
 * without a hold on the soldier himself.
 */
#include "ai/guard_yard.h"

namespace zel {
namespace {

TEST(SoldierSight, SeesWhatIsAheadNearAndUncovered) {
    const struct {
        const char* what;
        // The second coordinate is the world's z, as in `placePlayer`.
        Vec2 guard, player;
        const char* staging;
        bool isSeen;
    } cases[] = {
        {"ahead", {0, 0}, {0, 11}, "", true},
        {"too far", {0, 0}, {0, 13}, "", false},
        {"behind", {0, 0}, {0, -2}, "", false},
        {"bumping from behind", {0, 0}, {0, -0.55f}, "", true},
        {"beyond a wall", {5, 16}, {5, 23}, "", false},
        {"standing at a low wall", {-30, -7}, {-30, 1}, "", true},
        {"crouching at a low wall", {-30, -7}, {-30, 1}, "key press C", false},
        {"crouching in the open", {0, 0}, {0, 8}, "key press C", true},
        {"camouflaged", {0, 0}, {0, 5}, "set MainPlayer LifeScript.isStealth true", false},
        {"camouflaged but close", {0, 0}, {0, 3}, "set MainPlayer LifeScript.isStealth true", true},
    };
    for (const auto& [what, guard, player, staging, isSeen] : cases) {
        GuardYard yard;
        yard.placePlayer(player.x, player.y);
        // Crouching or camouflage is in place before the soldier is spawned, so he gets no glimpse
        // of an uncovered player.
        yard.script(staging);
        yard.wait(0.2f);
        auto& soldier = yard.person(fmt::format("{{prefab: soldier, at: [{}, 0, {}]}}", guard.x, guard.y));
        // Where `isSeen` is false this runs the full two seconds, so a late sighting also fails
        // the case.
        EXPECT_EQ(yard.until(2, [&] { return soldier.isOnAlertPursuit; }), isSeen) << what;
    }
}

TEST(SoldierSight, AlertsNeighboursWithinTwentyMetresAndCountsEachWitnessOnce) {
    GuardYard yard;
    yard.placePlayer(0, 5);
    auto& witness = yard.person("{prefab: recruit}");
    // Both neighbours look away from the player, so they depend on the witness. This one is about
    // 19.6 metres from him, the other about 21.6, one on either side of the twenty.
    auto& near = yard.person("{prefab: recruit, at: [19, 0, 5], yaw: 90}");
    auto& far = yard.person("{prefab: recruit, at: [-21, 0, 5], yaw: 270}");
    yard.person("{prefab: civilian, at: [-3, 0, 0]}");
    yard.wait(1);
    EXPECT_TRUE(yard.shows(witness.object(), "alert"));
    // The alert takes time to spread: after one second the neighbour is still calm.
    EXPECT_FALSE(near.isOnAlertPursuit);
    yard.wait(8);
    EXPECT_TRUE(near.isOnAlertPursuit);
    EXPECT_FALSE(far.isOnAlertPursuit);
    // Eight more seconds with the player in the open would push the count past 2 if it rose with
    // each look.
    EXPECT_EQ(AgentNavMeshScript::playerSeenCount, 2);
    EXPECT_EQ(tally.playerTotalSeenCount, 2);
    EXPECT_EQ(AgentNavMeshScript::civilianSeenCount, 1);
    EXPECT_TRUE(LifeScript::isPlayerOnPursuit);
}

TEST(SoldierFight, AGuardHitFromOutOfSightStandsDownUntilTheAlarmCallsHimToTheLastKnownPlace) {
    GuardYard yard;
    // Behind the guard and beyond the distances at which the sight test lets a player be seen.
    yard.placePlayer(0, -17);
    auto& guard = yard.person("{prefab: soldier}");
    yard.wait(0.5f);
    AgentNavMeshScript::targetLastKnownPosition = &yard.player();
    guard.object().send("BulletHit", 5.0f);
    yard.wait(0.6f);
    // 0.6 seconds after the hit he is back on patrol. That calm comes first; within two more
    // seconds he is on alert with the player as his target.
    EXPECT_FALSE(guard.isOnAlertPursuit);
    EXPECT_TRUE(guard.isPatroling);
    EXPECT_TRUE(yard.until(2, [&] { return guard.isOnAlertPursuit; }));
    EXPECT_EQ(guard.targetPlayer.get(), &yard.player());
}

TEST(SoldierFight, ASquadChasesThroughADoorwayAndRoundTheCorner) {
    GuardYard yard;
    yard.placePlayer(0, 10);
    // Enough to outlast eight soldiers, so the chase does not end with his death.
    yard.playerLife().remainingLife = 1e6;
    std::vector<Ref<Object>> squad;
    // Runs from -4 to 3, which makes eight soldiers one metre apart.
    for (int x = -4; x < 4; ++x) squad.emplace_back(yard.spawn(fmt::format("{{prefab: soldier, at: [{}, 0, 2]}}", x)));
    yard.wait(3);
    yard.placePlayer(25, 23);
    // All of them must get past z = 20.5 at the same time, so one soldier stuck in the doorway is
    // enough to fail.
    EXPECT_TRUE(yard.until(20, [&] {
        return std::ranges::all_of(squad, [](const Ref<Object>& soldier) { return soldier->position().z > 20.5f; });
    }));
}

TEST(SoldierFight, ALostFightTakesSeconds) {
    const struct {
        const char* prefab;
        // Seconds the player has to survive and by which he must be dead. For the soldier at 8
        // metres that is more than 16 and no more than 24.
        float metres, least, most;
    } cases[] = {
        {"soldier", 8, 16, 24}, {"officer", 8, 12, 20},        {"shotgunner", 8, 10, 28}, {"rifleman", 10, 6, 20},
        {"droid", 8, 12, 20},   {"perfect_soldier", 8, 8, 16}, {"last_boss", 8, 10, 18},  {"recruit", 1.2f, 6, 20},
    };
    for (const auto& [prefab, metres, least, most] : cases) {
        GuardYard yard;
        yard.placePlayer(0, metres);
        yard.spawn(fmt::format("{{prefab: {}}}", prefab));
        const float start = time::now();
        EXPECT_TRUE(yard.until(most, [&] { return yard.playerLife().isDead; })) << prefab;
        EXPECT_GT(time::now() - start, least) << prefab;
    }
}

TEST(SoldierFight, ThePlayerCatchesAPatrolFromBehindWhoSleepsAndWakes) {
    GuardYard yard;
    // The guard sets off towards positive z, so the player starts 6 metres behind his back.
    yard.placePlayer(0, -16);
    auto& guard = yard.person("{prefab: soldier, at: [0, 0, -10], patrol: [[0, 0, 8], [0, 0, -10]]}");
    yard.script("strike AI_Enemy_Soldier\nwait 4");
    EXPECT_EQ(LifeScript::enemySleepingCount, 1);
    // Shows that he was caught unawares and not after a sighting.
    EXPECT_EQ(AgentNavMeshScript::playerSeenCount, 0);
    EXPECT_TRUE(yard.shows(guard.object(), "sleeping"));

    // Moved away before the guard wakes; otherwise he would see the player and fight instead of
    // going back to his round.
    yard.placePlayer(40, -40);
    guard.agentLife->WakeUp();
    EXPECT_TRUE(yard.reaches(guard, {0, 0, -10}, 40));
    EXPECT_EQ(LifeScript::enemySleepingCount, 0);
}

TEST(SoldierFight, AGuardFallsToThreePistolShots) {
    GuardYard yard;
    yard.placePlayer(0, 11);
    yard.spawn("{prefab: soldier}");
    GameDataScript::gunSetting.isOn = true;
    yard.script("shoot AI_Enemy_Soldier");
    EXPECT_EQ(LifeScript::enemyDeadCount, 1);
    EXPECT_LE(tally.playerGunShots, 3);
    // At 11 metres the guard can see the player, so the remaining life limits how long he had to
    // shoot back.
    EXPECT_GT(yard.playerLife().remainingLife, 350);
}

TEST(SoldierFight, AHelmetLeavesRoomForADart) {
    GuardYard yard;
    yard.placePlayer(0, -9);
    yard.spawn("{prefab: guard}");
    GameDataScript::gunSetting.isOn = true;
    GameDataScript::gun1bulletSetting.isOn = true;
    // A single dart: one that the helmet stopped could not be made up for by another.
    GameDataScript::gun1bulletSetting.remainingTranq = 1;
    yard.script("shoot AI_Enemy_Soldier head");
    EXPECT_EQ(LifeScript::enemySleepingCount, 1);
}

TEST(SoldierFight, AHiderRunsToTheFarthestHidePointAndStays) {
    GuardYard yard;
    yard.placePlayer(0, 6);
    yard.spawn("{prefab: hide_point, at: [5, 0, 0]}");
    // About 27 metres from the hider against 5 for the other point, and also the farther one from
    // the player.
    yard.spawn("{prefab: hide_point, at: [-10, 0, 25]}");
    auto& hider = yard.person("{prefab: hider}");
    ASSERT_TRUE(yard.reaches(hider, {-10, 0, 25}, 16));
    // Arriving is not enough; ten seconds later he must still be there.
    yard.wait(10);
    EXPECT_LT(distance(hider.position(), {-10, 0, 25}), 1);
}

TEST(SoldierFight, TargetsThatVanishOrHaveNoLifeOrAgentDoNoHarm) {
    GuardYard yard;
    // Tagged as a player, but without a LifeScript or a NavAgent. The guard hunts it all the same.
    Object& cannon = yard.spawn("{name: Cannon, tag: Player, at: [0, 0, 5], BoxCollider: {size: [1, 2, 1]}}");
    auto& guard = yard.person("{prefab: soldier}");
    yard.wait(3);
    EXPECT_TRUE(guard.isOnAlertPursuit);
    cannon.destroy();
    // The target is gone in the middle of the hunt, and getting through these two seconds is the
    // check.
    yard.wait(2);
}

TEST(SoldierFight, ADecoyIsNeverSeen) {
    GuardYard yard;
    // The Cannon of the test above, with the same tag at the same place, does put a soldier on
    // alert, so neither of the two explains why this one is ignored.
    yard.spawn("{prefab: humanoid, name: DummyPlayer, tag: Player, at: [0, 0, 5]}");
    auto& guard = yard.person("{prefab: soldier}");
    EXPECT_FALSE(yard.until(2, [&] { return guard.isOnAlertPursuit; }));
}

}  // namespace
}  // namespace zel
