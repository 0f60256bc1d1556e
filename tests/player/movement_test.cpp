/*
 * Steers the player through a yard with keys, touch and pad sticks, and checks his speed, his
 * dashes and hits, where the camera stands and how the body fades. Each case gives the movement
 * time to settle before it measures. Held keys and camera angles persist within one yard, so cases
 * that must not affect each other build a new one.
 */
#include "player/pad/hard_controller_script.h"
#include "player/pad/key_controls.h"
#include "player/yard.h"

namespace zel {
namespace {

// Measures the straight line between two positions, so a curved path would read as slower. The
// call itself moves the game on by one second, with held keys still down.
float metresInASecond(Yard& game) {
    const Vec3 before = game.player().position();
    game.script("wait 1");
    return distance(before, game.player().position());
}

TEST(Movement, EachGaitHasItsSpeedAndOnlyRunningIsHeard) {
    struct Case {
        const char* keys;
        float speed;
        bool isHeard;
    };
    const Case cases[] = {
        {"key down W", 4.2f, true},
        {"key down \"Left Shift\"\nkey down W", 1.7f, false},
        {"key press C\nkey down W", 1.9f, false},
    };
    for (const Case& each : cases) {
        for (const bool isFemale : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, female {}", each.keys, isFemale));
            // A new yard for each round keeps the held keys and the crouch of one case out of the
            // next.
            Yard game;
            game.player().isFemale = isFemale;
            game.script(each.keys);
            // The player needs this time to reach full speed, or the measured second would include
            // the start.
            game.script("wait 1.5");
            EXPECT_NEAR(metresInASecond(game), each.speed, 0.05f);
            EXPECT_EQ(scene::findWithTag("SoundFlag").isSet(), each.isHeard);
        }
    }
}

TEST(Movement, ADashIsFastAndShort) {
    Yard game;
    game.script("key down W\nwait 1.5\nkey down Space");
    // Space stays down throughout, yet the dash must be over within the second. Its burst alone
    // lifts the distance above the 4.2 of plain running.
    EXPECT_GT(metresInASecond(game), 6);
    EXPECT_FALSE(game.player().isEvading);
    // A new press right after the release starts no dash. Only after a further 0.7 seconds does
    // one work again.
    game.script("key up Space\nframes 1\nkey down Space\nframes 2");
    EXPECT_FALSE(game.player().isEvading);
    game.script("key up Space\nwait 0.7\nkey down Space\nframes 2");
    EXPECT_TRUE(game.player().isEvading);
}

TEST(Movement, AHitOnTheMoveLeavesTheControlsWorking) {
    Yard game;
    game.script("key down W\nwait 0.5\nsend MainPlayer CannonHit 10\nwait 4");
    EXPECT_GT(metresInASecond(game), 4);
    // The key is released just after a hit. The release must still count, or the player would run
    // on with no key held.
    game.script("send MainPlayer BulletHit 10\nkey up W\nframes 2");
    EXPECT_FALSE(game.player().isMoving);
}

TEST(Camera, FollowsADragAndStaysOutOfWalls) {
    Yard game;
    const Object& camera = game.object("Main Camera");
    // The drag covers 0.078125 of the screen, and at 512 degrees for the whole of it that makes
    // 40.
    game.script("touch 1 down 0.3 0.3\nframes 1\ntouch 1 move 0.378125 0.3\nframes 1\ntouch 1 up 0.378125 0.3");
    EXPECT_NEAR(game.controls().camOrbitalAngle, 40, 0.5f);

    game.script("place MainPlayer 19.5 0 0");
    // 120 frames of 3 degrees make a full circle beside the wall. The check runs on every frame,
    // because the camera could pass through at some angles only.
    for (int frame = 0; frame < 120; ++frame) {
        game.controls().camOrbitalAngle += 3;
        game.script("frames 1");
        ASSERT_LT(camera.position().x, 19.9f);
    }
}

TEST(Camera, ClosesInOnlyWhileThePlayerIsHiddenAndThenKeepsStill) {
    Yard game;
    const Object& camera = game.object("Main Camera");
    const Vec3 resting = camera.position();
    // The crate is 1.3 high and stands behind the crouching player. It must not draw the camera
    // in, as it does not hide him.
    game.spawn("{name: Crate, layer: 8, at: [0, 0.65, -1], BoxCollider: {size: [1.3, 1.3, 1.3]}}");
    game.script("key press C\nwait 1");
    EXPECT_LT(distance(resting, camera.position()), 0.1f);

    game.spawn("{name: Pillar, layer: 8, at: [0, 2, -2.5], BoxCollider: {size: [1, 4, 1]}}");
    game.script("wait 2");
    const Vec3 close = camera.position();
    // The pillar reaches from z -3 to -2, so the camera has to end up on the player's side of it.
    // The next check makes sure it rests there and does not swing in and out.
    EXPECT_GT(close.z, -2);
    game.script("wait 0.2");
    EXPECT_LT(distance(close, camera.position()), 0.01f);

    game.script("remove Pillar\nwait 3");
    EXPECT_LT(distance(resting, camera.position()), 0.1f);
}

TEST(Camera, TheBodyStaysWholeOverTheShoulderAndFadesOnlyWhenAWallPressesTheCameraToIt) {
    // Returns the alpha of the most faded model on the player. A model without the value counts as
    // fully opaque.
    const auto lowestAlpha = [](Yard& game) {
        float lowest = 1;
        for (const Ref<Model>& model : game.player().object().getAllBelow<Model>())
            lowest = std::min(lowest, model->value("_Alpha").value_or(1));
        return lowest;
    };
    {
        Yard aiming(guns::pistol);
        KeyControls::isHardwareKeysEnabled = true;
        GameDataScript::gunSetting.isOn = HardControllerScript::isKeyForShooting = true;
        for (int frame = 0; frame < 90; ++frame) {
            aiming.script("frames 1");
            // The stick is pushed one way for 15 frames and the other way for 75, which takes the
            // aim through its range, with the alpha checked at every step.
            aiming.player().ControlByGamePad({}, {0, frame < 15 ? 1.0f : -1.0f});
            ASSERT_EQ(lowestAlpha(aiming), 1) << "aiming, frame " << frame;
        }
        // Without this the loop could pass simply because aiming never began.
        ASSERT_TRUE(aiming.player().isManualAiming);
    }
    Yard pressed;
    EXPECT_EQ(lowestAlpha(pressed), 1);
    // The near face of the wall is at z -0.6, which leaves the camera hardly any room behind the
    // player.
    pressed.spawn("{name: Wall, layer: 8, at: [0, 2, -0.8], BoxCollider: {size: [4, 4, 0.4]}}");
    pressed.script("wait 1");
    EXPECT_LT(lowestAlpha(pressed), 0.5f);
}

TEST(GamePad, MovesAlongTheViewAndAimsFasterAtTheRim) {
    Yard game(guns::pistol);
    KeyControls::isHardwareKeysEnabled = true;
    const auto hold = [&](Vec2 move, Vec2 look, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            game.script("frames 1");
            game.player().ControlByGamePad(move, look);
        }
    };
    // 45 frames at 4 degrees turn the view by 180, so pushing the move stick right now leads
    // towards negative x.
    hold({}, {1, 0}, 45);
    hold({1, 0}, {}, 30);
    EXPECT_LT(game.player().position().x, -3);
    EXPECT_NEAR(game.player().position().z, 0, 0.01f);

    GameDataScript::gunSetting.isOn = HardControllerScript::isKeyForShooting = true;
    hold({}, {}, 1);
    hold({}, {1, 0}, 15);
    EXPECT_TRUE(game.player().isManualAiming);
    // While aiming, the first ten frames turn by a third of a degree each and the last five by
    // four thirds, which adds 10 degrees to the 180.
    EXPECT_NEAR(game.controls().camOrbitalAngle, 180 + (10 + 5 * 4) / 3.0f, 0.01f);
}

}  // namespace
}  // namespace zel
