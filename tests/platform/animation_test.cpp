/*
 * Exercises clip playback and the state machine on a small object tree, using the clip set
 * test_arm. The fixture spawns the object anew for each test, and the tests step the run frame by
 * frame and read node positions, times and states. The expected numbers rest on 30 frames a second
 * and on clips such as Slide that last one second.
 */
#include "platform/animation.h"

#include "support/test_run.h"

namespace zel {
namespace {

// Records the animation events it receives as letters, so that a test can compare their number and
// order in one string.
class EventLog final : public Component {
public:
    static void describe(Type<EventLog>& type) {
        type.message("Begin", &EventLog::note<'b'>);
        type.message("Middle", &EventLog::note<'m'>);
        type.message("End", &EventLog::note<'e'>);
    }

    std::string heard;

private:
    // The letter is a template argument, so each message gets a function of its own that takes no
    // parameters.
    template <char Letter>
    void note() {
        heard += Letter;
    }
};

class Clips : public testing::Test {
protected:
    Object& spawnWith(std::string_view player) {
        // Starting from an empty scene keeps the name Thing unambiguous, also when the animator
        // test spawns it a second time.
        run.load("objects: []");
        return run.spawn(fmt::format(R"({{name: Thing, {}: {{clips: test_arm}}, EventLog: {{}}, children: [
            {{name: body, children: [{{name: arm_r, active: false}}, {{name: arm_l}}, {{name: muzzle}}]}}]}})",
                                     player));
    }

    Vec3 offsetOf(std::string_view node) { return thing.descendant(node)->localPosition(); }

    // These three depend on their order: the object is spawned through run, and the animation is
    // taken from the object.
    TestRun run{[](Registry& types) { types.add<EventLog>("EventLog"); }};
    Object& thing = spawnWith("Animation");
    Animation& animation = *thing.get<Animation>();
};

// Asking again for the fade already under way must not restart it. Nine frames are 0.3 seconds,
// the whole length of the fade, so High is gone and Far stands at 0.3 of its one second.
TEST_F(Clips, AskingEveryFrameNeitherRewindsNorDrawsOutTheFade) {
    animation.play("High");
    run.frames(3);
    for (int frame = 0; frame < 9; ++frame) {
        EXPECT_TRUE(animation.isPlaying("High"));
        animation.crossFade("Far", 0.3f);
        EXPECT_TRUE(animation.isPlaying("Far"));
        run.frame();
    }
    EXPECT_FALSE(animation.isPlaying("High"));
    EXPECT_EQ(offsetOf("body"), Vec3(0, 0, 4));
    animation.play("Far");
    EXPECT_NEAR(animation.normalizedTime("Far"), 0.3f, 1e-4f);
}

// Slide is replaced before it has had a frame, so it adds nothing and x stays 0.
TEST_F(Clips, TheLastOfTwoCrossFadesWins) {
    animation.play("High");
    run.frame();
    animation.crossFade("Slide");
    animation.crossFade("Far");
    EXPECT_FALSE(animation.isPlaying("Slide"));
    run.frames(4);
    const Vec3 between = offsetOf("body");
    EXPECT_EQ(between.x, 0);
    EXPECT_GT(between.y, 0);
    // High lifts the body to y = 2 and Far moves it to z = 4, so the two shares must add up to 1.
    // At a quarter of Far, for example, y is 1.5 and z is 1, giving 0.75 + 0.25.
    EXPECT_NEAR(between.y / 2 + between.z / 4, 1, 1e-4f);
}

TEST_F(Clips, PlayOnceEndsRewindsAndHoldsThenFadesFromThere) {
    // At double speed the one-second clip takes 15 frames, so it still plays after 14. Its length
    // stays 1 whatever the speed.
    animation.setSpeed("Slide", 2);
    animation.play("Slide");
    run.frames(14);
    EXPECT_TRUE(animation.isPlaying("Slide"));
    run.frame();
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_EQ(animation.normalizedTime("Slide"), 0);
    EXPECT_EQ(animation.length("Slide"), 1);
    run.frames(5);
    // The time is back at 0, but the body stays at the end of the slide.
    EXPECT_FLOAT_EQ(offsetOf("body").x, 3);

    animation.crossFade("High", 1);
    run.frame();
    // The fade must begin from the held pose. After one frame of thirty x is still near 3, while a
    // fade from the rewound clip would start near 0.
    EXPECT_GT(offsetOf("body").x, 2.5f);
}

TEST_F(Clips, TheWideWrapModeRewritesEveryClip) {
    animation.setWrapMode(WrapMode::loop);
    animation.play("Slide");
    run.frames(45);
    // 45 frames are one and a half passes. The time keeps growing through a loop and does not wrap
    // to 0.5.
    EXPECT_NEAR(animation.normalizedTime("Slide"), 1.5f, 1e-4f);
    animation.setWrapMode(WrapMode::once);
    run.frame();
    EXPECT_FALSE(animation.isPlaying());
    // Switching to once ends a clip that is already past its length, and the body keeps the
    // halfway pose it last had: half of 3.
    EXPECT_NEAR(offsetOf("body").x, 1.5f, 1e-3f);
}

// With nothing playing, a queued clip starts at once. Back is then asked for 30 times during Slide
// but plays a single time, or something would still be playing 30 frames after it began.
TEST_F(Clips, QueuedClipsTakeTurnsAndDoNotPileUp) {
    animation.playQueued("Slide");
    EXPECT_TRUE(animation.isPlaying("Slide"));
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_FALSE(animation.isPlaying("Back"));
        animation.crossFadeQueued("Back");
        run.frame();
    }
    EXPECT_TRUE(animation.isPlaying("Back"));
    run.frames(30);
    EXPECT_FALSE(animation.isPlaying());
}

// High never ends, so Far is still waiting after 70 frames. Starting Slide drops the queue,
// otherwise Far could follow when Slide is over.
TEST_F(Clips, TheQueueWaitsBehindALoopAndIsClearedByANewClip) {
    animation.play("High");
    animation.playQueued("Far");
    run.frames(70);
    EXPECT_FALSE(animation.isPlaying("Far"));
    animation.crossFade("Slide");
    run.frames(40);
    EXPECT_FALSE(animation.isPlaying());
}

// Far sits on a higher layer and is limited to arm_r, so starting High does not stop it. The body
// follows High to y = 2 and the arm adds Far's z = 4 on top. No clip here moves the muzzle, so it
// keeps the place set by hand.
TEST_F(Clips, AMaskedLayerOverridesOnlyItsBonesAndUnkeyedNodesAreLeftAlone) {
    thing.descendant("muzzle")->setLocalPosition({7, 0, 0});
    animation.setLayer("Far", 5);
    animation.addMask("Far", *thing.descendant("arm_r"));
    animation.play("Far");
    animation.play("High");
    run.frame();
    EXPECT_EQ(offsetOf("body"), Vec3(0, 2, 0));
    EXPECT_EQ(thing.descendant("arm_r")->position(), Vec3(0, 2, 4));
    EXPECT_EQ(offsetOf("muzzle"), Vec3(7, 0, 0));
}

TEST_F(Clips, EventsFireOncePerPassAtAnySpeed) {
    // At 0.1 the clip lasts ten seconds, hence the limit of 11. At 100 a single frame runs past
    // the end, and still no event may be lost or repeated.
    for (const float speed : {0.1f, 1.0f, 100.0f}) {
        animation.setSpeed("Slide", speed);
        animation.play("Slide");
        ASSERT_TRUE(run.until(11, [&] { return !animation.isPlaying(); }));
        // Empties the log for the next speed.
        EXPECT_EQ(std::exchange(thing.get<EventLog>()->heard, ""), "bme") << speed;
    }
    animation.setWrapMode(WrapMode::loop);
    // Each frame covers 39 / 30 = 1.3 passes, so two frames make 2.6: two full rounds of events
    // and then Begin and Middle of the third.
    animation.setSpeed("Slide", 39);
    animation.play("Slide");
    run.frames(2);
    EXPECT_EQ(thing.get<EventLog>()->heard, "bmebmebm");
}

TEST_F(Clips, MirroringSwapsSidesAndACopyKeepsTheRestPose) {
    animation.pose("Wave", 0.5f);
    EXPECT_NEAR(thing.descendant("arm_l")->localEulerAngles().z, 270, 0.01f);
    EXPECT_NEAR(angleBetween(thing.descendant("arm_r")->localRotation(), noRotation), 0, 0.1f);

    animation.pose("High", 0);
    // The copy is made while the body is raised to y = 2. Its rest pose must still be the original
    // one, or Far would leave that height in the result.
    Object& copy = scene::copy(thing);
    copy.get<Animation>()->pose("Far", 0);
    EXPECT_EQ(copy.child("body")->localPosition(), Vec3(0, 0, 4));
}

// Both calls name a clip that does not exist. High plays on, and the second call adds no further
// line to the log.
TEST_F(Clips, AMissingClipIsLoggedOnceAndChangesNothing) {
    animation.play("High");
    animation.play("Hihg");
    animation.crossFade("Hihg");
    EXPECT_TRUE(animation.isPlaying("High"));
    EXPECT_EQ(log::count("missing clip 'Hihg'"), 1);
}

// Faulty sets must be refused while they are read, before anything plays them. Among them are keys
// out of order, a clip that is like itself, and one of zero length.
TEST_F(Clips, BadSetsAreContentErrors) {
    for (const char* set :
         {"{clips: {A: {keys: {0: nowhere}}}}", "{clips: {A: {keys: {2: rest}}}}",
          "{clips: {A: {keys: {1: rest, 0: rest}}}}", "{clips: {A: {base: {leg.spin: 1}}}}", "{clips: {A: {like: A}}}",
          "{poses: {p: p}, clips: {A: {base: p}}}", "{clips: {A: {length: 0}}}", "{machine: {start: A}}"}) {
        EXPECT_THROW(Data::parse(set, "set").as<animation::Clips>(), ContentError) << set;
    }
}

// Each step changes parameters, lets some frames pass and checks the state by name.
TEST_F(Clips, AnAnimatorFollowsItsParameters) {
    Animator& animator = *spawnWith("Animator").get<Animator>();
    const auto expectState = [&](int frames, std::string_view state) {
        run.frames(frames);
        run.script(fmt::format("expect field Thing Animator.state == {}", state));
    };
    animator.setBool("waving", true);
    expectState(2, "High");
    animator.setTrigger("Attack");
    // Slide takes 15 frames at this speed, so the state holds for those and has gone back to High
    // three frames later.
    animator.speed = 2;
    expectState(15, "Slide");
    expectState(3, "High");
    animator.setFloat("Speed", 2);
    // While disabled the animator stays in High although Speed already calls for another state.
    // Once enabled it moves on by one state per frame, to Far and then to Wave.
    animator.setEnabled(false);
    expectState(3, "High");
    animator.setEnabled(true);
    expectState(1, "Far");
    expectState(1, "Wave");
    animator.setTrigger("Die");
    // Both triggers are set at once. Back must be the state 60 frames later, so the pending Attack
    // may not lead out of it.
    animator.setTrigger("Attack");
    expectState(60, "Back");
}

}  // namespace
}  // namespace zel
