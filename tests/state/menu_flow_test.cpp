/*
 * Drives the loader, the title and the menus through real scene loads and checks where each step
 * leads. Scripts tap, wait and expect within a FlowRun, while C++ calls between them read device
 * settings, components and the static state of Game that carries over from one scene to the next.
 * The last test needs no real scene: it builds a trigger zone in place and watches sound and fog
 * approach their targets.
 */
#include "flow_run.h"
#include "platform/device.h"
#include "platform/ui.h"
#include "state/services/free_credits.h"
#include "state/sound/menu_music.h"

namespace zel {
namespace {

TEST(Loader, SetsTheScreenUpAndLoadsTheTitle) {
    FlowRun game({.screenSize = {1920, 1080}});
    game.script("start \n expect scene == MainScene");
    // The floor keeps the shape of the screen: 1920 * 480 / 1080 is 853.3, for which 854 is
    // expected.
    EXPECT_EQ(device::resolutionFloor(), glm::ivec2(854, 480));
    EXPECT_EQ(device::systemBarFlags(), 4102);
}

TEST(Loader, WaitsForTheDataAndLeavesTimeRunning) {
    FlowRun game;
    device::pretendExpansionFiles({.hasStorage = true});
    game.script(R"(
        start
        expect text StatusText == "Downloading Main Expansion..."
        wait 2.5
        expect log "expansion files" == 2
        focus off
        expect timescale == 0
    )");
    // Focus is still off here, so the time scale of 1 has to come from the loader finding its
    // data, not from the window.
    device::pretendExpansionFiles({true, true, true});
    game.script("frames 1 \n expect scene == MainScene \n expect timescale == 1");
}

TEST(MissionNextButton, NeedsAMissionAndSkipsTheLoadoutOnlyForUnarmedTraining) {
    FlowRun game;
    // Sending Clicked reaches the handler even though the button cannot be tapped, so the handler
    // itself must refuse while there is no briefing.
    game.script("start MainScene \n send NextButton Clicked \n frames 2 \n expect scene == MainScene");
    EXPECT_FALSE(game.component<Button>("NextButton").isClickable());
    game.script(R"(
        set Briefing Text.text "Walk."
        frames 1
        tap NextButton
        expect scene == Training_1
    )");

    Game::selectedMissionString = "Training_4";
    game.start("MainScene");
    game.script(R"(
        set Briefing Text.text "Shoot."
        frames 1
        tap NextButton
        expect log Outro == 1
        wait 0.8
        expect scene == MainScene
        until 0.4 scene == CharacterScene
    )");
}

TEST(MenuMusic, OutlivesItsSceneAndFollowsTheSwitch) {
    FlowRun game;
    game.start("MainScene");
    const Ref<MenuMusicScript> music = MenuMusicScript::Instance__NoCreate();
    music->playMenuMusic();
    game.start("MainScene");
    game.script("expect count MenuMusic == 1");
    // The first tap switches the music off and the second switches it on again, with the default
    // tint marking the on state.
    for (const bool isOn : {false, true}) {
        game.script("tap buttons_music");
        EXPECT_EQ(Game::GetMusic(), isOn);
        EXPECT_EQ(music->get<AudioSource>()->isPlaying(), isOn);
        EXPECT_EQ(game.component<Sprite>("buttons_music/Icon").tint == Color{}, isOn);
    }
}

TEST(MenuMusic, MayBeAbsentAndIsMadeOnlyOnRequest) {
    FlowRun game;
    game.script(R"(
        start Chapter2-Mission_20
        tap buttons_pause
        wait 1
        tap buttons_menu
        expect scene == MissionSelectScene
        expect count MenuMusic == 0
    )");
    MenuMusicScript::Instance().playMenuMusic();
    game.start("CharacterScene");
    EXPECT_TRUE(MenuMusicScript::Instance().isPlaying);
    game.script("expect count MenuMusic == 1");
}

TEST(FreeCredits, TheDailyOneWaitsAWholeDayEitherWay) {
    FlowRun game;
    game.start("MainScene");
    ZM_OpenIAB& offers = game.component<ZM_OpenIAB>("OpenIAB");
    EXPECT_TRUE(offers.freeDailyCredit(500));
    EXPECT_EQ(log::count("Balance shown: 3500"), 1);
    // One second short of 86,400 must still refuse; the next second completes the day and pays.
    game.run().moveWallClock(86399);
    EXPECT_FALSE(offers.freeDailyCredit(500));
    game.run().moveWallClock(1);
    EXPECT_TRUE(offers.freeDailyCredit(500));
    // A clock set back by a day counts as a day passed too. This only asks and pays nothing, so
    // the balance stays at 3000 + 500 + 500.
    game.run().moveWallClock(-86400);
    EXPECT_TRUE(offers.checkFreeDailyCredit());
    EXPECT_EQ(Game::getRemainingZadeDirudo(), 4000);
}

TEST(PlayerZones, GlideOnlyForThePlayer) {
    TestRun game;
    game.load(R"(
objects:
  - name: Cave
    BoxCollider: {size: 4, isTrigger: true}
    AudioSource: {volume: 0}
    AmbientSoundControl: {volumeInsideValue: 1}
    FogControlScript: {fogInsideValue: 0.5}
  - {name: Stranger, CharacterController: {}}
)");
    const AudioSource& sound = game.component<AudioSource>("Cave");
    game.wait(1);
    EXPECT_EQ(sound.volume, 0);
    Object& player = game.spawn("{name: MainPlayer, CharacterController: {}}");
    game.wait(1);
    // After one second the volume has gone 1 - 1/e = 0.63 of the way to 1, and the fog the same
    // share of the way to 0.5, which is 0.32. Three seconds outside leave 0.63 * e^-3, about 0.03.
    EXPECT_NEAR(sound.volume, 0.63f, 0.03f);
    EXPECT_NEAR(render::fogDensity(), 0.32f, 0.03f);
    player.setPosition({20, 0, 0});
    game.wait(3);
    EXPECT_LT(sound.volume, 0.05f);
}

}  // namespace
}  // namespace zel
