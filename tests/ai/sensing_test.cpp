/*
 * Checks the small parts that sensing is built on: the marks above a head, triggers that latch on
 * a name, and a monitor that lists the enemies in an area. Each test repeats an event, such as a
 * call or an entry, to show that it counts once.
 */
#include "ai/common/triggers.h"
#include "ai/guard_yard.h"

namespace zel {
namespace {

TEST(Marks, OneOfEachAtATimeAndTheAlertReplacesTheQuestion) {
    GuardYard yard;
    auto& marks = *yard.spawn("{prefab: kings_guard}").get<AI_StateMarksScript>();
    Object& head = yard.spawn("{name: Head}");
    // No sleeping mark has been shown in this test, so the call has nothing to stop.
    marks.stopSleepingMark();
    for (int call = 0; call < 2; ++call) marks.showQuestionMark(head);
    yard.wait(0.1f);
    for (int call = 0; call < 2; ++call) marks.showAllertMark(head);
    // Four calls leave two children. The question is still there but has no particles left, having
    // given way to the alert.
    ASSERT_EQ(head.childCount(), 2);
    EXPECT_EQ(head.children()[0]->get<Particles>()->particleCount(), 0);
    EXPECT_FLOAT_EQ(head.children()[1]->position().y, 0.9f);
    yard.wait(2);
    EXPECT_EQ(head.childCount(), 0);
}

TEST(Sensing, LatchesGoByNameAndAWaypointCountsOnce) {
    GuardYard yard;
    auto& seen = *yard.spawn("{prefab: seen_trigger}").get<SeenTrigger>();
    // "MainPlayer_inactive" contains "Player_" and sets this trigger off, but leaves the other one
    // alone.
    auto& infiltrated =
        *yard.spawn("{prefab: infiltration_trigger, who: [Spy, Player_]}").get<InfiltrationTriggerScript>();
    yard.spawn("{prefab: waypoint}");
    yard.spawn("{prefab: humanoid, name: MainPlayer_inactive, at: [1, 0, 0]}");
    yard.wait(0.2f);
    EXPECT_FALSE(seen.isTriggered);
    EXPECT_TRUE(infiltrated.isTriggered);
    // Steps onto the waypoint, away and back again; the second visit must not raise the total.
    for (const float z : {0, 9, 0}) {
        yard.placePlayer(0, z);
        yard.wait(0.2f);
    }
    EXPECT_TRUE(seen.isTriggered);
    EXPECT_EQ(WayPointOScript::totalWaypointReached, 1);
}

TEST(Sensing, AMonitorListsEachEnemyOnceUntilHeLeavesDiesOrIsDestroyed) {
    GuardYard yard;
    auto& monitor = *yard.spawn("{prefab: enemy_monitor, size: [12, 6, 4]}").get<AreaEnemyMonitorTrigger>();
    yard.spawn("{prefab: civilian, at: [-2, 0, 0]}");
    for (int n = 0; n < 4; ++n) yard.spawn(fmt::format("{{prefab: guard, name: AI_Enemy{0}, at: [{0}, 0, 0]}}", n));
    yard.wait(0.2f);
    EXPECT_EQ(monitor.enemiesDetected.size(), 4u);
    // Three ways off the list: destroyed, killed, and moved out of the area. Of four guards that
    // leaves AI_Enemy3; the civilian was never counted.
    yard.script("remove AI_Enemy0\nsend AI_Enemy1 BulletHit 900\nplace AI_Enemy2 0 0 15\nwait 0.7");
    ASSERT_EQ(monitor.enemiesDetected.size(), 1u);
    EXPECT_EQ(monitor.firstEnemy()->name(), "AI_Enemy3");
}

}  // namespace
}  // namespace zel
