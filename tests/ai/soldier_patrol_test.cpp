/*
 * Follows soldiers, and some creatures, when no fight is on: walking a round, keeping a post,
 * answering noises, running to a hatch and meeting each other. Most tests spawn one from a text
 * definition, disturb him with a noise, a message or a change of place, and check where he ends up
 * and which way he faces. Time limits carry much of the meaning, since arriving late is as wrong
 * as not arriving.
 */
#include "ai/guard_yard.h"
#include "ai/soldier/agent_character_behaviors.h"
#include "ai/soldier/look_at.h"
#include "player/body/rpg_charachter_script.h"

namespace zel {
namespace {

TEST(SoldierPatrol, WalksHisRoundInOrderAndPausesAtEachPoint) {
    GuardYard yard;
    // [6, 0, 0] is in the round twice, with different points after it. A guard who worked out his
    // next point from where he stands would go wrong there. The last two points below show that
    // the round starts again.
    auto& guard = yard.person("{prefab: soldier, patrol: [[0, 0, 0], [6, 0, 0], [6, 0, 6], [6, 0, 0]]}");
    for (const Vec3& point : {Vec3{6, 0, 0}, {6, 0, 6}, {6, 0, 0}, {0, 0, 0}, {6, 0, 0}}) {
        ASSERT_TRUE(yard.reaches(guard, point, 11));
        yard.wait(3.5f);
        // 3.5 seconds after coming within reach he must still be standing at the point.
        EXPECT_LT(distance(guard.position(), point), 0.5f);
    }
}

TEST(SoldierPatrol, WithOnePointHeHopsBetweenTheScenesPatrolPoints) {
    GuardYard yard;
    yard.spawn("{prefab: patrol_point, at: [4, 0, 0]}");
    yard.spawn("{prefab: patrol_point, at: [9, 0, 0]}");
    // His own single point is where he already stands, so he gets to x = 9 only by using the
    // points placed in the scene.
    auto& guard = yard.person("{prefab: soldier, pause: 2, AgentNavMeshScript: {originPatrolPoint: [0, 0, 0]}}");
    EXPECT_TRUE(yard.reaches(guard, {9, 0, 0}, 15));
}

TEST(SoldierPatrol, ASentryGoesBackToHisPostAfterANoiseAndOneWithNoBeatStaysWhereItLedHim) {
    const struct {
        const char* who;
        bool isSentry;
    } cases[] = {
        {"{prefab: soldier, yaw: 90, sentry: true}", true},
        {"{prefab: crawler, yaw: 90, sentry: true}", true},
        {"{prefab: soldier, yaw: 90}", false},
        {"{prefab: crawler, yaw: 90}", false},
        {"{prefab: big_cat, yaw: 90}", false},
    };
    for (const auto& [who, isSentry] : cases) {
        GuardYard yard;
        // The base type, because soldiers and crawlers carry different scripts.
        PatrolAgent& guard = *yard.spawn(who).get<PatrolAgent>();
        yard.makeNoise("noise_pistol", {0, 0, -9});
        // Within 3.5 of a noise 9 metres away means at least 5.5 from the start, so the guard has
        // truly left his post before the long wait.
        ASSERT_TRUE(yard.reaches(guard, {0, 0, -9}, 10, 3.5f)) << who;
        EXPECT_TRUE(yard.until(1, [&] { return yard.shows(guard.object(), "question"); })) << who;

        // The flag lasts ten seconds; by twenty more a sentry is long back and turned as he was.
        yard.wait(30);
        if (isSentry) {
            EXPECT_LT(length(guard.position()), 1.5f) << who;
            EXPECT_NEAR(guard.object().eulerAngles().y, 90, 1) << who;
        } else {
            EXPECT_GT(length(guard.position()), 4) << who << " went back to where he was spawned";
        }
    }
}

TEST(SoldierPatrol, ASentryWhoIsCarriedOffKeepsHisNewPlace) {
    GuardYard yard;
    auto& guard = yard.person("{prefab: soldier, sentry: true}");
    // The move is made while he is not driving himself. Once switched on again he must take x = 12
    // as his post; one who kept the old post would have four seconds to head back to 0.
    setSelfDriven(guard.object(), false);
    guard.object().setPosition({12, 0, 0});
    setSelfDriven(guard.object(), true);
    yard.wait(4);
    EXPECT_NEAR(guard.position().x, 12, 0.5f);
}

TEST(SoldierPatrol, ASoldierWhoIsFrozenOnAlertDoesNotTurn) {
    GuardYard yard;
    yard.placePlayer(0, 6);
    auto& guard = yard.person("{prefab: recruit}");
    yard.wait(1);
    // Now a quarter turn to his side, so that the freeze catches him with a reason to turn.
    yard.placePlayer(6, 0);
    yard.wait(0.1f);
    guard.object().send("FreezeHit", 1.0f);
    const Quat frozen = guard.object().rotation();
    yard.wait(1);
    // Compared exactly: the slightest turn during that second fails.
    EXPECT_EQ(guard.object().rotation(), frozen);
}

// Noises are sent in the order given, and `level` is what remains after the last. A 1 after a 2
// does not lower it, a 3 is not heard, and a soldier who ignores major alerts still takes the 1
// that follows.
TEST(SoldierPatrol, WhoHearsWhat) {
    const struct {
        const char* who;
        std::vector<int> noises;
        int level;
    } cases[] = {
        {"{prefab: soldier}", {1, 2}, 2},
        {"{prefab: soldier}", {2, 1}, 2},
        {"{prefab: soldier}", {3}, 0},
        {"{prefab: soldier, oblivious: true}", {2}, 0},
        {"{prefab: soldier, AgentNavMeshScript: {ignoreMajorAllert: true}}", {2, 1}, 1},
        {"{prefab: soldier, AgentNavMeshScript: {ignoreMinorAllert: true}}", {1}, 0},
    };
    // One yard serves all the cases. The message goes straight to one guard, so those from earlier
    // rows do not hear it.
    GuardYard yard;
    for (const auto& [who, noises, level] : cases) {
        auto& guard = yard.person(who);
        for (const int noise : noises) guard.object().send("SoundSenseMsg", noise);
        EXPECT_EQ(guard.soundAllertLevel, level) << who;
        // Speed has to go with the level: above 2.5 at level 2, and not at 0 or 1.
        EXPECT_EQ(guard.agent->speed > 2.5f, level == 2) << who;
    }
}

TEST(SoldierPatrol, ACrewRunsToItsTankOnlyOnceAlarmedAndSkipsTheDestroyed) {
    GuardYard yard;
    const Ref<AgentNavMeshScript> crew[] = {yard.person("{prefab: soldier}"),
                                            yard.person("{prefab: soldier, at: [3, 0, 0]}")};
    const Ref<Object> hatch = yard.spawn("{at: [0, 0, 12]}");
    // Called over and over by `until`, so the order to run is repeated until he is there or the
    // time is up.
    const auto boards = [&] {
        for (const auto& member : crew) AgentCharacterBehaviors::agentSetRunTo(member, hatch);
        return crew[0]->object().distanceTo(*hatch) < 1.3f;
    };
    // His entry stays in the array, so each call of `boards` also passes a member who no longer
    // exists.
    crew[1]->object().destroy();
    crew[0]->object().send("SoundSenseMsg", 1);
    EXPECT_FALSE(yard.until(6, boards));
    crew[0]->object().send("SoundSenseMsg", 2);
    // He is given just one second here, so the check rules out an immediate arrival; after the hit
    // he has five.
    EXPECT_FALSE(yard.until(1, boards));
    crew[0]->object().send("BulletHit", 20.0f);
    EXPECT_TRUE(yard.until(5, boards));
}

TEST(SoldierPatrol, TwoWhoMeetPointAtEachOtherUntilOneSleeps) {
    GuardYard yard;
    auto& left = yard.person("{prefab: civilian, name: Left, at: [-1, 0, 0]}");
    auto& right = yard.person("{prefab: civilian, name: Right, at: [1, 0, 0]}");
    auto& meeting = *yard.spawn("{prefab: meeting_place}").get<LookAtEachOther>();
    meeting.character1 = left;
    meeting.character2 = right;
    yard.wait(3);
    EXPECT_TRUE(left.get<RpgCharachterScript>()->isPointing);
    // Left stands at x = -1 and Right at x = 1, so facing him is a yaw of 90.
    EXPECT_NEAR(left.object().eulerAngles().y, 90, 1);
    EXPECT_FALSE(yard.shows(left.object(), "alert")) << "the mark comes once";

    right.object().send("SleepHit", 5.0f);
    // The one still awake must stop pointing soon after his partner drops off.
    yard.wait(0.2f);
    EXPECT_FALSE(left.get<RpgCharachterScript>()->isPointing);
}

}  // namespace
}  // namespace zel
