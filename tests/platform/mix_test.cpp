#include "platform/audio.h"
#include "platform/audio/score.h"
#include "support/test_run.h"

namespace zel {
namespace {

/// The mission's music, where the player stands.
constexpr std::string_view stage = R"(
objects:
  - {name: Ears, AudioListener: {}}
  - {name: Music, AudioSource: {clip: music_normal, loop: true, spatial: false}}
)";

/// The first is heard most.
constexpr std::array<std::string_view, 5> missionTracks{"music_normal", "music_chase", "music_intense", "music_puzzle",
                                                        "music_heartbeat"};
constexpr float ceiling = -1;  ///< dBFS
/// Of the loudest 0.4 s of a moment heard alone, against that of the first track.
constexpr float mostAboveTheMusic = 4, leastAboveTheMusic = -6;

float decibels(float level) {
    return 20 * std::log10(std::max(level, 1e-9f));
}

struct Heard {
    float peak = 0;      ///< Of either channel.
    float loudness = 0;  ///< Of the loudest 0.4 s, both channels together.
};

Heard measure(const std::vector<Vec2>& samples) {
    constexpr std::size_t window = sampleRate * 2 / 5;
    Heard heard;
    double energy = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        heard.peak = std::max({heard.peak, std::abs(samples[index].x), std::abs(samples[index].y)});
        energy += glm::dot(samples[index], samples[index]) / 2;
        if (index >= window) energy -= glm::dot(samples[index - window], samples[index - window]) / 2;
        if (index + 1 >= window) {
            heard.loudness = std::max(heard.loudness, static_cast<float>(std::sqrt(energy / window)));
        }
    }
    return heard;
}

/// A firefight round the player: his machine gun, two rifles and a shotgun near by, and a tank's cannon, which is heard
/// at full volume within 14 m. The shots strike flesh, metal and stone beside him, and the struck cry out.
void gunfight(float at) {
    const int frame = static_cast<int>(std::lround(at / time::frameSeconds));
    if (frame % 6 == 0) audio::play(Sound::named("gun_machine"));
    if (frame % 17 == 0) audio::playAt(Sound::named("gun_rifle"), {4, 0, 3});
    if (frame % 23 == 5) audio::playAt(Sound::named("gun_rifle"), {-3, 0, 5});
    if (frame % 41 == 9) audio::playAt(Sound::named("gun_shotgun"), {-2, 0, -2});
    if (frame % 60 == 30) audio::playAt(Sound::named("cannon"), {0, 0, 3});
    if (frame % 6 == 2) audio::playAt(Sound::named("hit_stone"), {1, 0, 2});
    if (frame % 9 == 4) audio::playAt(Sound::named("hit_flesh"), {-1, 0, 2});
    if (frame % 13 == 7) audio::playAt(Sound::named("hit_metal"), {2, 0, -1});
    if (frame % 19 == 11) audio::playAt(Sound::named("ricochet"), {0, 0, 2});
    if (frame % 36 == 5) audio::playAt(Sound::named("pain_male"), {-1, 0, 2});
    if (frame % 50 == 20) audio::playAt(Sound::named("death_female"), {2, 0, 2});
}

/// Plays a mission's loudest moments through the loopback, frame by frame, as they would reach the player's ears.
class Mix : public testing::Test {
protected:
    Mix() {
        game.load(stage);
        listen(0.5f);
    }

    AudioSource& music() { return game.component<AudioSource>("Music"); }

    /// A sting plays over the music from the music's own source.
    Heard sting(std::string_view name) {
        const Sound played = Sound::named(name);
        music().playOneShot(played);
        return measure(listen(played.seconds()));
    }
    Heard win() { return sting("music_success"); }
    /// A barrel and a mine, both near enough to be heard at full volume.
    Heard blast() {
        audio::playAt(Sound::named("explosion_large"), {0, 0, 3});
        audio::playAt(Sound::named("explosion"), {2, 0, -2});
        return measure(listen(3));
    }
    Heard fight() { return measure(listen(4, gunfight)); }

    std::vector<Vec2> listen(float seconds) {
        return listen(seconds, [](float) {});
    }
    std::vector<Vec2> listen(float seconds, const std::function<void(float)>& eachFrame) {
        std::vector<Vec2> heard;
        for (int frame = 0; frame < game.framesIn(seconds); ++frame) {
            eachFrame(static_cast<float>(frame) * time::frameSeconds);
            game.frame();
            const std::vector<Vec2> stretch = output.render(time::frameSeconds);
            heard.insert(heard.end(), stretch.begin(), stretch.end());
        }
        return heard;
    }

    audio::Output output = audio::Output::openLoopback();
    TestRun game;
};

TEST_F(Mix, TheLoudestMomentsStayBelowFullScaleOverAnyMissionMusic) {
    for (const std::string_view track : missionTracks) {
        music().setClip(Sound::named(track));
        music().play();
        listen(4);
        const float peak = std::max({win().peak, blast().peak, fight().peak});
        EXPECT_LT(decibels(peak), ceiling) << track;
    }
}

TEST_F(Mix, StingsBlastsAndGunfireSitWithinAFewDecibelsOfTheMusic) {
    const std::pair<std::string_view, Heard> moments[] = {
        {"win", win()}, {"record", sting("music_new_record")}, {"blast", blast()}, {"gunfight", fight()}};
    music().play();
    const Sound tune = Sound::named(missionTracks.front());
    const float music = decibels(measure(listen(tune.seconds())).loudness);
    for (const auto& [moment, heard] : moments) {
        const float above = decibels(heard.loudness) - music;
        EXPECT_LE(above, mostAboveTheMusic) << moment;
        EXPECT_GE(above, leastAboveTheMusic) << moment << " is lost under the music";
    }
}

}  // namespace
}  // namespace zel
