/*
 * Covers the small scripts that switch objects on and off, start an animation, or log contact,
 * along with marker scripts that do nothing. Tests that need a player or walkers build a
 * ProvingGround; the others load bare objects into a TestRun.
 */
#include "world/props/switches.h"

#include "platform/animation.h"
#include "world/proving_ground.h"

namespace zel {
namespace {

TEST(OnOffObjectState, BlinksOffFirstAndFreezesWhenSwitchedOff) {
    TestRun game;
    game.load(R"(
objects:
  - {id: Lamp}
  - {name: Blinker, OnOffObjectState: {controlObject: "@Lamp", OffTimeSec: 0.5, OnTimeSec: 2}}
)");
    // The lamp starts in its off phase of 0.5 s, lights by 0.6 and is dark again by 2.6. The
    // blinker is then disabled, and the wait of 1 s is longer than an off phase, so a lamp still
    // dark shows that the timer has stopped.
    game.script(R"(
        wait 0.5
        expect active Lamp == false
        wait 0.1
        expect active Lamp == true
        wait 2
        expect active Lamp == false
        set Blinker OnOffObjectState.isEnabled false
        wait 1
        expect active Lamp == false
    )");
}

TEST(DisableObjectTrigger, PutsAwayWhoeverWalksIn) {
    ProvingGround game(R"(
  - {prefab: disable_trigger, at: [20, 0, 6]}
  - {prefab: civilian, at: [20, 0, 0], patrol: [[20, 0, 12]], oblivious: true})");
    game.script(R"(
        wait 1
        expect active AI_Civilian == true
        until 8 active AI_Civilian == false
    )");
}

TEST(ChildObjectEnabler, HeedsOnlyThePlayer) {
    ProvingGround game(
        "  - {prefab: zone, at: [0, 0, 9], ChildObjectEnabler: {}, children: [{name: Decor, active: false}]}");
    game.target("Passer", {1, 0, 9});
    // The passer is already inside and must not reveal Decor. When the passer leaves while the
    // player stays, Decor must remain, so the script has to check who leaves as well as who
    // enters.
    game.script(R"(
        wait 0.2
        expect active Decor == false
        place MainPlayer 0 0 9
        wait 0.2
        place Passer 9 0 9
        frames 2
        expect active Decor == true
        place MainPlayer 0 0 0
        wait 0.2
        expect active Decor == false
    )");
}

TEST(AnimatorStarterScript, SetsItsFlagOnlyIfItIsOne) {
    for (const bool isBool : {true, false}) {
        TestRun game;
        game.load(fmt::format(R"(
objects:
  - {{prefab: tank_track, name: Track, AnimatorStarterScript: {{animator: "@.", isBool: {}}}}})",
                              isBool));
        game.wait(0.2f);
        // With isBool false the flag must be left alone, so Roll must not play.
        EXPECT_EQ(game.component<Animator>("Track").isPlaying("Roll"), isBool);
    }
}

TEST(PushingRigidBody, LogsOnlyThePropsThatItLeansOn) {
    // The two unnamed boxes drop from y 2, one onto the crate and the other onto a bare collider.
    // Both make contact, but only the crate may appear in the log.
    ProvingGround game(R"(
  - {prefab: crate, name: LeanedOn, at: [0, 0, 9]}
  - {name: Plinth, at: [5, 0.6, 9], BoxCollider: {}}
  - {at: [0, 2, 9], BoxCollider: {}, RigidBody: {}, PushingRigidBody: {}}
  - {at: [5, 2, 9], BoxCollider: {}, RigidBody: {}, PushingRigidBody: {}})");
    game.script("wait 1\nexpect log LeanedOn > 0\nexpect log Plinth == 0");
}

TEST(Markers, LoadFromContentAndChangeNothing) {
    TestRun game;
    game.load(R"(
objects:
  - {name: Pine_dObject, RandomizeObjScale: {MinScale: [2, 2, 2]}, ObjectBulletHitScript: {}, WallDetectionScript: {}})");
    game.script("send Pine_dObject BulletHit 50\nframes 2");
    // MinScale asks for 2, yet the scale must stay 1 after the hit and two frames.
    EXPECT_EQ(game.object("Pine_dObject").scale(), Vec3{1});
}

}  // namespace
}  // namespace zel
