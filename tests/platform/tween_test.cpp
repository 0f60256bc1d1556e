/*
 * Runs tweens on a small scene and checks where position, scale, rotation and colour end up. The
 * fixture loads a Panel with a child Label; a test starts tweens on the Panel, advances the game
 * by frames or seconds, and reads the result back. The easing curves are checked by themselves,
 * without a scene.
 */
#include "platform/tween.h"

#include "platform/render.h"
#include "support/test_run.h"

namespace zel {
namespace {

constexpr TweenOptions steady{.ease = Ease::linear, .isLocal = true};

class Tween : public testing::Test {
protected:
    Tween() { game.load("objects: [{name: Panel, Line: {}, children: [{name: Label, Line: {}}]}]"); }

    Object& panel() { return game.object("Panel"); }

    TestRun game;
};

TEST(Ease, EachRunsFromNoughtToOneWithoutAJump) {
    for (int ease = 0; ease <= static_cast<int>(Ease::easeInOutBounce); ++ease) {
        float last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = eased(static_cast<Ease>(ease), step / 1000.0f);
            ASSERT_NEAR(value, last, 0.01f) << "ease " << ease << " at " << step;
            last = value;
        }
        EXPECT_EQ(last, 1);
    }
    EXPECT_GT(eased(Ease::spring, 0.35f), 1.05f);
}

TEST_F(Tween, KindsCoexistAndLeaveUnnamedAxesToTheGame) {
    tween::moveTo(panel(), {.x = 0.7f}, steady);
    tween::scaleTo(panel(), {.y = 3}, steady);
    // The turn takes the short way from 0 down to 340, so half way it reads 350 and not 170.
    tween::rotateTo(panel(), {.y = 340}, steady);
    game.frames(15);
    EXPECT_NEAR(panel().eulerAngles().y, 350, 0.01f);
    panel().setLocalPosition({0, 5, 0});
    game.frames(15);
    EXPECT_EQ(panel().localPosition(), Vec3(0.7f, 5, 0));
    EXPECT_EQ(panel().localScale(), Vec3(1, 3, 1));
    EXPECT_FALSE(tween::isRunning(panel()));
}

TEST_F(Tween, AnIdenticalRequestIsDroppedAndAnotherReplaces) {
    // Restarting the move in every frame would keep x short of 6, and adding up the turns would go
    // past 10.
    for (int frame = 0; frame < 30; ++frame) {
        tween::moveTo(panel(), {.x = 6}, steady);
        tween::rotateAdd(panel(), {.x = 10}, steady);
        game.frame();
    }
    EXPECT_EQ(panel().position().x, 6);
    EXPECT_NEAR(panel().eulerAngles().x, 10, 0.01f);

    tween::moveTo(panel(), {.x = 100}, {.time = 5});
    // This replaces the running move although it names another axis, so x stays at 6 instead of
    // heading for 100.
    tween::moveTo(panel(), {.y = 1});
    game.wait(2);
    EXPECT_EQ(panel().position(), Vec3(6, 1, 0));
}

TEST_F(Tween, WaitsWhileInactiveAndOnlyUnscaledOnesRunInAPause) {
    panel().setActive(false);
    tween::moveTo(panel(), {.x = 1}, {.time = 0, .ignoreTimeScale = true});
    tween::scaleTo(panel(), {.x = 2});
    game.wait(2);
    // Scale 0 stops the scaling tween at its starting 1, while the move, which ignores the time
    // scale, still finishes.
    time::setScale(0);
    panel().setActive(true);
    EXPECT_EQ(panel().position().x, 0);
    game.wait(2);
    EXPECT_EQ(panel().position().x, 1);
    EXPECT_EQ(panel().localScale().x, 1);
}

TEST_F(Tween, AnInterruptedFromTweenKeepsTheRestValue) {
    tween::scaleFrom(panel(), {.x = 0});
    EXPECT_EQ(panel().localScale().x, 0);
    game.frames(2);
    // The scale is still on its way up from 0 here. Taking that passing value as the goal would
    // end short of 1.
    tween::scaleFrom(panel(), {.x = 0.5f});
    game.wait(1);
    EXPECT_EQ(panel().localScale().x, 1);
}

TEST_F(Tween, AFadeCoversChildrenUnlessToldNotTo) {
    tween::fadeTo(panel(), 0.5f);
    game.wait(1);
    tween::fadeTo(panel(), 0, {.includeChildren = false});
    game.wait(1);
    EXPECT_EQ(game.component<Line>("Panel").color.a, 0);
    EXPECT_EQ(game.component<Line>("Label").color.a, 0.5f);
}

}  // namespace
}  // namespace zel
