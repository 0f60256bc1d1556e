/*
 * Checks sound on three levels: what a source reports with no device, what the mixer renders, and
 * the samples synthesised from a score. The Source tests count frames until a source stops
 * playing, so their times are game time. The Loopback tests open an output before the game, change
 * the source, run a frame and then render, in that order. The library tests take their names from
 * the content and look at raw samples.
 */
#include "platform/audio.h"

#include "platform/audio/synthesis.h"
#include "platform/content.h"
#include "support/test_run.h"

namespace zel {
namespace {

// With a yaw of 90 the listener looks along +x, which puts the speaker at z 5 on its left and one
// at negative z on its right.
constexpr std::string_view stage = R"(
objects:
  - {name: Ears, yaw: 90, AudioListener: {}}
  - {name: Speaker, at: [0, 0, 5], AudioSource: {clip: engine_truck}}
)";

class Source : public testing::Test {
protected:
    Source() { game.load(stage); }

    AudioSource& source() { return game.component<AudioSource>("Speaker"); }
    // Steps the game until the source stops, giving up after 300 frames so that a source that
    // never ends fails the comparison instead of hanging the run.
    float secondsUntilSilent() {
        int frames = 0;
        for (; source().isPlaying() && frames < 300; ++frames) game.frame();
        return frames * time::frameSeconds;
    }

    TestRun game;
};

TEST_F(Source, PlaysFromADelayedCallToTheClipsEndWithNoDevice) {
    source().pitch = 2;
    source().playDelayed(0.5f);
    // Pitch shortens the clip but not the delay: at pitch 2 a clip of 3 s would end after 0.5 +
    // 1.5 = 2 s.
    EXPECT_NEAR(secondsUntilSilent(), 0.5f + source().clip().seconds() / 2, 0.05f);
    // A one-shot does not count as the source playing.
    source().playOneShot(source().clip());
    EXPECT_FALSE(source().isPlaying());
}

TEST_F(Source, PausesHoldItsPlaceAndANewClipStopsIt) {
    source().play();
    game.wait(0.5f);
    source().pause();
    game.wait(3);
    EXPECT_FALSE(source().isPlaying());
    source().play();
    audio::setPaused(true);
    game.wait(3);
    audio::setPaused(false);
    // Half a second was heard before the first pause, and neither pause of 3 s may use up any of
    // the clip.
    EXPECT_NEAR(secondsUntilSilent(), source().clip().seconds() - 0.5f, 0.05f);

    source().play();
    source().setClip(Sound::named("beep_bomb"));
    EXPECT_FALSE(source().isPlaying());
}

/// The level in the left and the right ear, once the mixer has settled.
Vec2 listen(TestRun& game, audio::Output& output) {
    // The frame comes first so that what the test just changed reaches the mixer. The next 0.1 s
    // is thrown away as settling time, and the level is the root mean square of the 0.25 s after
    // it.
    game.frame();
    output.render(0.1f);
    const std::vector<Vec2> samples = output.render(0.25f);
    Vec2 energy{0};
    for (const Vec2& sample : samples) energy += sample * sample;
    return glm::sqrt(energy / static_cast<float>(samples.size()));
}

TEST(Loopback, HearsDirectionDistanceAndTheGlobalPause) {
    constexpr float silence = 1e-4f;
    audio::Output output = audio::Output::openLoopback();
    TestRun game;
    game.load(stage);
    AudioSource& source = game.component<AudioSource>("Speaker");
    source.loop = true;
    source.play();
    const Vec2 onTheLeft = listen(game, output);
    EXPECT_GT(onTheLeft.x, 0.02f);
    EXPECT_GT(onTheLeft.x, 2 * onTheLeft.y);

    audio::setPaused(true);
    EXPECT_LT(length(listen(game, output)), silence);
    audio::setPaused(false);
    source.object().setPosition({0, 0, -25});
    const Vec2 farRight = listen(game, output);
    EXPECT_GT(farRight.y, 2 * farRight.x);
    // The speaker went from 5 to 25 units away, so even the nearer ear must hear less than half of
    // what it did.
    EXPECT_LT(farRight.y, onTheLeft.x / 2);

    // With the loop paused, whatever is heard next can come only from the one-shot.
    source.pause();
    source.playOneShot(source.clip());
    EXPECT_GT(length(listen(game, output)), 10 * silence) << "a one-shot sounds on a paused source";
    source.volume = 0;
    EXPECT_LT(length(listen(game, output)), silence) << "and follows its volume";
}

/// How far the first sound after silence leaps, in either channel.
float stepFromSilence(const std::vector<Vec2>& samples) {
    // Empty or wholly silent samples give 0, which would pass as free of clicks, so the caller
    // must also check that something sounded. For {0, 0}, {0.003, -0.001} the step is 0.003.
    const auto first = std::ranges::find_if(samples, [](Vec2 sample) { return sample != Vec2{0}; });
    return first == samples.end() ? 0 : std::max(std::abs(first->x), std::abs(first->y));
}

std::vector<std::string> loopedSounds() {
    std::vector<std::string> looped;
    for (const char* folder : {"sounds", "music"}) {
        for (const std::string& name : content::names(folder)) {
            if (Sound::named(name).score()->loops) looped.push_back(name);
        }
    }
    return looped;
}

// A loop's buffer seldom begins at silence, and one that was synthesised late joins in wherever it has got to.
TEST(Loopback, LoopsAndLateSoundsStartWithoutAClick) {
    constexpr float click = 0.004f;
    audio::Output output = audio::Output::openLoopback();
    TestRun game;
    game.load(stage);
    AudioSource& source = game.component<AudioSource>("Speaker");
    source.object().setPosition({0, 0, 1});
    source.loop = true;
    for (const std::string& name : loopedSounds()) {
        for (const float lateBy : {0.0f, 4.5f}) {
            source.setClip(Sound::named(name));
            // Muting lets the loop run on unheard for 4.5 s, so that unmuting enters it in the
            // middle, as a late sound would.
            source.mute = lateBy > 0;
            source.play();
            game.wait(lateBy);
            source.mute = false;
            game.frame();
            // These 2 ms hold the very start of the sound and must be rendered before listen,
            // which discards what it renders first.
            const std::vector<Vec2> start = output.render(0.002f);
            EXPECT_GT(length(listen(game, output)), 0.002f) << name;
            EXPECT_LT(stepFromSilence(start), click) << name << " begun " << lateBy << " s late";
            // Stopping and rendering the tail away gives the next round true silence to start
            // from.
            source.stop();
            game.frame();
            output.render(0.1f);
        }
    }
}

TEST(Notation, RejectsWhatCannotBePlayed) {
    TestRun game;
    for (const char* part : {"play: 'C4:15 | C4'", "play: H4", "play: '1'", "play: 'C4:0'", "play: x, bars: [1, 2]"}) {
        // Doubled braces come out as single ones, so "play: H4" becomes {tempo: 90, chords: C,
        // parts: [{instrument: bass, play: H4}]} and the part is the sole thing that varies.
        const std::string piece = fmt::format("{{tempo: 90, chords: C, parts: [{{instrument: bass, {}}}]}}", part);
        EXPECT_THROW(readMusic(Data::parse(piece, "piece")), ContentError) << part;
    }
}

void expectCleanSound(const std::string& name) {
    SCOPED_TRACE(name);
    const Score& score = *Sound::fromContent(Data::parse(name, "library")).score();
    const std::vector<std::int16_t> samples = synthesise(score);
    const std::size_t channels = score.channels();
    // Channels are interleaved, so 2000 samples in stereo are 1000 moments of sound.
    EXPECT_NEAR(static_cast<float>(samples.size() / channels) / sampleRate, score.seconds, 0.001f);
    if (score.isMusic && score.loops) {
        EXPECT_GE(score.seconds, 30);
    }

    int peak = 0;
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    // The peak must lie between 656 and 31128 of 32767: loud enough to hear, with headroom left
    // below clipping.
    EXPECT_GT(peak, INT16_MAX / 50);
    EXPECT_LT(peak, INT16_MAX * 0.95);

    // From the last sample round to the first, or to silence, is no bigger a step than those just before it.
    int step = INT16_MAX / 200;
    // Looking back by the number of channels compares a sample with the one before it in the same
    // channel. The allowed step starts at 163 and grows to the largest found in the last 400
    // samples.
    for (std::size_t index = samples.size() - 400; index < samples.size(); ++index) {
        step = std::max(step, std::abs(samples[index] - samples[index - channels]));
    }
    EXPECT_LE(std::abs(samples[samples.size() - channels] - (score.loops ? samples.front() : 0)), step);
}

TEST(SoundLibrary, NoEffectIsSilentClipsOrClicks) {
    TestRun game;
    for (const std::string& name : content::names("sounds")) expectCleanSound(name);
}

TEST(SoundLibrary, NoMusicIsSilentClipsOrClicks) {
    TestRun game;
    for (const std::string& name : content::names("music")) expectCleanSound(name);
}

}  // namespace
}  // namespace zel
