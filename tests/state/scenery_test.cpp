/*
 * Checks the small components that dress a scene: placement by screen shape, the timer and frame
 * rate texts, and props that hide, turn or fall silent. Most scenes are written in place as YAML
 * with just the objects concerned, and loading runs their starts but no frame. Values set at the
 * start can therefore be checked right after the load, while the others need frames or a wait
 * first.
 */
#include "flow_run.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/screen.h"
#include "platform/ui.h"
#include "state/scenery/low_pass_filter.h"

namespace zel {
namespace {

TEST(ScreenShape, PlacesTheHudAndTheModelAndSetsTheResolution) {
    struct Case {
        glm::ivec2 screen;
        float hudY, modelX;
        glm::ivec2 resolution;
    };
    // A 4:3 screen, a 5:3 screen and one without width, which must still give finite places. The
    // resolution keeps the shape: 1024 * 640 / 768 = 853.3 is expected as 854, and 800 * 320 / 480
    // = 533.3 as 533.
    for (const Case& each : {Case{{1024, 768}, 0.899f, 0.468f, {854, 640}},
                             {{800, 480}, 0.179f, 0.093f, {533, 320}},
                             {{0, 480}, 0, 0, {0, 320}}}) {
        TestRun game({.screenSize = each.screen});
        ASSERT_EQ(screen::size(), each.screen);
        game.load(R"(
objects:
  - {name: Hud, at: [1, 2, 3], HudScript: {}, ScreenResolutionScript: {}}
  - {name: Figure, at: [1, 2, 3], MovePlayerModelOnScreenSize: {}}
  - {name: CirclePlane}
)");
        // Only the height of the hud may change; x and z stay as loaded. The figure changes only
        // its x.
        EXPECT_LT(distance(game.object("Hud").position(), Vec3(1, each.hudY, 3)), 0.001f);
        EXPECT_LT(distance(game.object("Figure").position(), Vec3(each.modelX, 2, 3)), 0.001f);
        // The plane is loaded without a place, so all of this position is given to it during the
        // load.
        EXPECT_LT(distance(game.object("CirclePlane").position(), Vec3(each.modelX, -0.04f, 3)), 0.001f);
        EXPECT_EQ(device::resolutionFloor(), each.resolution);
    }
}

TEST(ScreenShape, TheTitlePlacesItsHudAfterASecond) {
    FlowRun game({.screenSize = {1024, 768}});
    game.start("MainScene");
    game.spawn("{name: Hud, HudScript: {}}");
    // The hud stays at 0 through 0.9 seconds and reaches its 4:3 height of 0.899 by 1.1.
    game.script("wait 0.9 \n expect position Hud y == 0 \n until 0.2 position Hud y > 0.89");
}

TEST(HudReadouts, TheTimerStandsStillDuringAPause) {
    FlowRun game;
    game.load("objects: [{name: Clock, Text: {}, HudGameTimer: {timerText: \"@.\"}, HudCameraRedraw: {}}]");
    Game::gamePause();
    game.script("wait 1 \n expect text Clock == 00:00.0");
    Game::gamePlay();
    // The second spent in the pause is not made up for: the text shows 0.6, not 1.6.
    game.script("wait 0.6 \n expect text Clock == 00:00.6");
}

TEST(HudReadouts, TheFrameRateCountsTheFramesDrawnInRealTime) {
    struct Case {
        int drawEvery;
        bool isPaused;
        const char* rate;
    };
    // The run's real time is that of its frames; a slow machine draws only some of them.
    for (const Case& each : {Case{1, false, "FPS: 30"}, {2, false, "FPS: 15"}, {3, true, "FPS: 10"}}) {
        FlowRun game;
        game.load("objects: [{name: Rate, Text: {text: unknown}, ScreenFpsScript: {fpsTextMesh: \"@.\"}}]");
        // A pause stops game time, but the rate is measured in real time and must go on.
        if (each.isPaused) Game::gamePause();
        EXPECT_EQ(game.component<Text>("Rate").text, "");
        for (int frame = 0; frame < time::framesPerSecond; ++frame) {
            // The overload that takes a function counts as a drawn frame and the plain one does
            // not. Drawing every third of 30 frames gives 10.
            if (frame % each.drawEvery == 0) {
                game.run().frame([] {});
            } else {
                game.run().frame();
            }
        }
        EXPECT_EQ(game.component<Text>("Rate").text, each.rate) << each.drawEvery;
    }
}

TEST(Scenery, HidesTurnsAndFollowsTheSwitches) {
    for (const bool isOn : {false, true}) {
        TestRun game;
        // Set ahead of the load because the hint decides on waking whether to drop its icon.
        Game::isHardwareKeysEnabled = isOn;
        game.load(R"(
objects:
  - {name: Hint, Sprite: {icon: lock}, DisableSpriteRenOnWake: {}}
  - {name: Guide, HideOnWakeScript: {}}
  - {name: Watcher, LookAtTestScript: {lookAtObject: "@hum"}}
  - {id: hum, name: Hum, at: [5, 0, 0], AudioSource: {clip: music_menu, loop: true}, SoundAutoDisable: {}}
  - name: Notes
    ChangeObjectPrefab: {replacement: label}
    ReplaceRootGameObject: {replacement: label}
    GlobalAlarmScript: {alarmScreenDisplay: "@hum"}
    CutSceneCam: {}
    MapCameraScript: {}
    BottomAdjustObjects: {}
    GetMissionDescriptions: {}
    FacebookApiScript: {}
)");
        // Nothing is expected of the components on Notes except that they load and run; a fault in
        // one of them fails the test when the run ends.
        game.frame();
        Game::SetSound(isOn);
        game.script("frames 1 \n expect active Guide == false");
        EXPECT_EQ(game.component<Sprite>("Hint").icon.empty(), isOn);
        EXPECT_EQ(game.component<AudioSource>("Hum").isPlaying(), isOn);
        // The target lies along x from the origin, which is a quarter turn from facing along z.
        EXPECT_NEAR(game.object("Watcher").eulerAngles().y, 90, 0.01f);
    }
}

TEST(LowPassFilter, FollowsItsInputByAShareOfTheWay) {
    LowPassFilter filter;
    filter.lowPassFilterInit(60, 1);
    // The share is 1 / 61 and the filter starts at 0: 61 / 61 gives 1, then 1 + (62 - 1) / 61
    // gives 2.
    EXPECT_FLOAT_EQ(filter.getLowPassFilterValue(61), 1);
    EXPECT_FLOAT_EQ(filter.getLowPassFilterValue(62), 2);
}

}  // namespace
}  // namespace zel
