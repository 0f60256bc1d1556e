/*
 * Checks the volume and clip of the mission music frame by frame.
 */
#include "state/sound/mission_music.h"

#include "flow_run.h"

namespace zel {
namespace {

TEST(MissionMusic, FadesInOnceAndTheHeartbeatOutranksTheChase) {
    TestRun game;
    game.load("objects: [{prefab: mission_music}]");
    MusicScript& music = game.component<MusicScript>("GameMusic");
    const AudioSource& source = game.component<AudioSource>("GameMusic");
    for (int frame = 0; frame < 1000; ++frame) {
        // Asking again on each frame must not restart the fade: steps of 0.001 of the remaining
        // way give 1 - 0.999^1000 = 0.632.
        music.setChaseMusic();
        game.frame();
    }
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.volume, 0.632f, 0.002f);

    music.playFadeToSilence();
    game.frames(20);
    // Each frame keeps nine tenths: 0.9^20 = 0.122.
    EXPECT_NEAR(source.volume, 0.632f * 0.122f, 0.002f);

    music.setHeartBeatMusic();
    music.setChaseMusic();
    game.frames(30 + 100);
    EXPECT_EQ(source.clip().toText(), "music_heartbeat");
    EXPECT_NEAR(source.volume, 0.26f, 0.01f);

    Game::SetMusic(false);
    game.frame();
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace zel
