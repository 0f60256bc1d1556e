#include "player/yard.h"

namespace zel {
namespace {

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
            Yard game;
            game.player().isFemale = isFemale;
            game.script(each.keys);
            game.script("wait 1.5");
            EXPECT_NEAR(metresInASecond(game), each.speed, 0.05f);
            EXPECT_EQ(scene::findWithTag("SoundFlag").isSet(), each.isHeard);
        }
    }
}

TEST(Movement, ADashIsFastAndShort) {
    Yard game;
    game.script("key down W\nwait 1.5\nkey down Space");
    EXPECT_GT(metresInASecond(game), 6);
    EXPECT_FALSE(game.player().isEvading);
    game.script("key up Space\nframes 1\nkey down Space\nframes 2");
    EXPECT_FALSE(game.player().isEvading);
    game.script("key up Space\nwait 0.7\nkey down Space\nframes 2");
    EXPECT_TRUE(game.player().isEvading);
}

TEST(Movement, AHitOnTheMoveLeavesTheControlsWorking) {
    Yard game;
    game.script("key down W\nwait 0.5\nsend MainPlayer CannonHit 10\nwait 4");
    EXPECT_GT(metresInASecond(game), 4);
    game.script("send MainPlayer BulletHit 10\nkey up W\nframes 2");
    EXPECT_FALSE(game.player().isMoving);
}

TEST(Camera, FollowsADragAndStaysOutOfWalls) {
    Yard game;
    const Object& camera = game.object("Main Camera");
    game.script("touch 1 down 0.3 0.3\nframes 1\ntouch 1 move 0.378125 0.3\nframes 1\ntouch 1 up 0.378125 0.3");
    EXPECT_NEAR(game.controls().camOrbitalAngle, 40, 0.5f);

    game.script("place MainPlayer 19.5 0 0");
    for (int frame = 0; frame < 120; ++frame) {
        game.controls().camOrbitalAngle += 3;
        game.script("frames 1");
        ASSERT_LT(camera.position().x, 19.9f);
    }
}

TEST(Camera, StaysPutWhileThePlayerCrouches) {
    Yard game;
    const Vec3 before = game.object("Main Camera").position();
    game.script("key press C\nwait 1");
    EXPECT_LT(distance(before, game.object("Main Camera").position()), 0.3f);
}

}  // namespace
}  // namespace zel
