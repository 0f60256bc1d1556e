/*
 * Feeds scripted touches, mouse and keys to the touch controls and checks which control takes a
 * finger, how drags are measured and how long presses last. Input takes effect when a frame runs,
 * so each test scripts it, runs frames and then reads the zones, which the fixture reaches by
 * their index.
 */
#include "platform/touch.h"

#include "platform/ui.h"
#include "support/test_run.h"

namespace zel {
namespace {

class Touch : public testing::Test {
protected:
    Touch() { game.start("touch_hud"); }
    TouchController& controls() { return game.component<TouchController>("Controls"); }
    TouchZone& screen() { return controls().zone(0); }
    TouchZone& fire() { return controls().zone(1); }
    TouchZone& crouch() { return controls().zone(2); }

    TestRun game;
    const std::string fingerOnFire = "touch 1 down 0.896 0.815\n";
};

TEST_F(Touch, FingersGoToButtonsThenSticksThenZonesAndLastToTheScreen) {
    game.script(fingerOnFire + R"(
        touch 2 down 0.125 0.78
        touch 3 down 0.958 0.074
        touch 4 down 0.896 0.63
        frames 1)");
    EXPECT_TRUE(fire().isPressedByOne());
    EXPECT_TRUE(controls().stick(0).isPressed());
    EXPECT_TRUE(game.component<Button>("Pause").isPressed());
    EXPECT_TRUE(crouch().wasPressed()) << "the indicator over it takes no finger";
    EXPECT_FALSE(screen().isPressed());

    // Nothing else lies under these two fingers, so both fall to the screen zone. The crouch press
    // is now a frame old and no longer counts as new.
    game.script("touch 5 down 0.5 0.5\ntouch 6 down 0.6 0.5\nframes 1");
    EXPECT_TRUE(screen().isPressedByMany());
    EXPECT_FALSE(crouch().wasPressed());
}

TEST_F(Touch, DragsAreCentimetresDownwardAndOutlastLeavingTheZone) {
    game.script(fingerOnFire + "frames 1\ntouch 1 move 0.396 0.915\nframes 1");
    // Half the width to the left is 6.4 and a tenth of the height down is 0.72, so the screen
    // measures 12.8 by 7.2 centimetres. The finger has left the zone by then but still belongs to
    // it.
    EXPECT_NEAR(fire().drag().x, -6.4f, 1e-3f);
    EXPECT_NEAR(fire().drag().y, 0.72f, 1e-3f);
    game.frame();
    EXPECT_EQ(fire().drag(), Vec2{0});

    // The right mouse button takes over in the frame in which the finger lifts, and a tenth of the
    // width gives 1.28.
    game.script("touch 1 up 0.396 0.915\nmouse down right\npoint 0.1 0\nframes 1");
    EXPECT_TRUE(fire().isPressedByOne());
    EXPECT_NEAR(fire().drag().x, 1.28f, 1e-3f);
}

TEST_F(Touch, TheBriefestPressIsOneFrameDownAndOneUp) {
    // Down and up arrive before the same frame, so the release has to be held back for one frame
    // or the press would never be seen.
    for (const char* input : {"key down C\nkey up C", "touch 1 down 0.896 0.63\ntouch 1 up 0.896 0.63"}) {
        game.script(input);
        game.frame();
        EXPECT_TRUE(crouch().wasPressed() && !crouch().wasReleased()) << input;
        game.frame();
        EXPECT_TRUE(crouch().wasReleased() && !crouch().isPressed()) << input;
        game.frame();
        EXPECT_FALSE(crouch().wasReleased()) << input;
    }
}

TEST_F(Touch, DisablingReleasesAndHides) {
    game.script(fingerOnFire + "frames 1");
    fire().setEnabled(false);
    EXPECT_FALSE(fire().isPressed());
    game.frame();
    EXPECT_TRUE(fire().wasReleased());
    EXPECT_EQ(game.component<Sprite>("Fire/Icon").opacity, 0);
    fire().setEnabled(true);
    game.frame();
    // The finger is still down, but neither the zone that lost it nor the screen behind takes it
    // up again.
    EXPECT_FALSE(fire().isPressed() || screen().isPressed());

    controls().hide(0.1f);
    controls().setEnabled(false);
    game.script("key down W\nframes 4");
    EXPECT_EQ(controls().stick(0).tilt(), 0);
    EXPECT_EQ(game.component<Panel>("Stick").opacity, 0);
}

}  // namespace
}  // namespace zel
