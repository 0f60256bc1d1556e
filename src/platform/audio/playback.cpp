/*
 * Keeps the run's playbacks up to date, whether or not there is a device to hear them on. At the
 * end of a frame each playback takes its settings from its source and is placed for the listener,
 * the mixer follows the list, and only then does time move on and are finished playbacks dropped.
 * Stopping a sound merely sets its state, which the mixer acts on the next time it follows.
 */
#include "platform/audio/playback.h"

#include "platform/audio/mixer.h"

namespace zel {
namespace {

constexpr float longestRingOn = 4;

void advance(Playback& playback) {
    if (playback.state != Playback::State::playing) return;
    // A negative time is a delay, which runs in plain seconds; only the sound itself runs faster
    // or slower with its pitch.
    playback.elapsed += time::frameSeconds * (playback.elapsed < 0 ? 1 : playback.pitch);
    if (playback.elapsed < playback.score->seconds) return;
    if (playback.loops) {
        // Keeps what ran over the end, so the loop does not drift: 2.01 seconds of 2 become 0.01.
        playback.elapsed = std::fmod(playback.elapsed, playback.score->seconds);
    } else {
        playback.state = Playback::State::finished;
    }
}

/// Falls more gently than in nature, so that a fight across the yard is heard, and reaches 0 at the far limit.
float attenuation(float metres, float nearest, float farthest) {
    // These two checks also cover a far limit that is not beyond the near one, which would
    // otherwise divide by 0.
    if (metres <= nearest) return 1;
    if (metres >= farthest) return 0;
    const float share = (metres - nearest) / (farthest - nearest);
    // Joins both limits without a jump. From 2 to 10 metres, a sound at 6 has a share of 0.5 and
    // gets 0.46 * 0.75, about 0.35.
    return std::pow(nearest / metres, 0.7f) * (1 - share * share);
}

}  // namespace

void Playback::followSource() {
    // Without a source the playback keeps the values it was started with or last took over.
    if (!source) return;
    volume = source->mute ? 0 : clamp01(source->volume);
    pitch = std::clamp(source->pitch, 0.05f, 8.0f);
    loops = source->loop && !isOneShot;
    position = source->spatial && !score->isMusic ? std::optional(source->position()) : std::nullopt;
    minDistance = source->minDistance;
    maxDistance = source->maxDistance;
}

AudioSystem::~AudioSystem() {
    // The mixer's voices share ownership of their playbacks and would outlast this list.
    if (Mixer* mixer = Mixer::current()) mixer->silence();
}

std::shared_ptr<Playback> AudioSystem::start(Playback playback) {
    playback.followSource();
    return playbacks.emplace_back(std::make_shared<Playback>(std::move(playback)));
}

void AudioSystem::stopAllOf(const AudioSource& source) {
    for (const auto& each : playbacks) {
        if (each->source.get() == &source) each->state = Playback::State::stopped;
    }
}

int AudioSystem::timesSounding(const AudioSource& source, const Score& score) const {
    return static_cast<int>(std::ranges::count_if(playbacks, [&](const std::shared_ptr<Playback>& each) {
        return each->source.get() == &source && each->score.get() == &score && each->state == Playback::State::playing;
    }));
}

void AudioSystem::release(const AudioSource& source) {
    for (const auto& each : playbacks) {
        if (each->source.get() != &source) continue;
        // Takes the source's last volume, pitch and place before letting go of it, as the sound
        // may ring on without it.
        each->followSource();
        each->source.reset();
        // A sound of 10 seconds released at 7 has 3 left and rings out; released at 5 it is
        // stopped.
        const bool isLong = each->loops || each->score->seconds - each->elapsed > longestRingOn;
        if (isLong || each->state == Playback::State::paused) each->state = Playback::State::stopped;
    }
}

void AudioSystem::onSceneChange() {
    for (const auto& each : playbacks) {
        // Sounds that have neither a source nor a place, such as those from audio::play, carry on
        // into the next scene.
        if (!each->source && each->position) each->state = Playback::State::stopped;
    }
}

void AudioSystem::placeForListener(Playback& playback) const {
    // Starts afresh from the volume each frame, so attenuation does not build up. Without a place
    // or a listener, the sound stays at this gain, straight ahead.
    playback.gain = playback.volume * playback.volumeScale;
    playback.direction = axisForward;
    if (!playback.position || listeners.empty() || !listeners.back()) return;
    const Object& ears = listeners.back()->object();
    const Vec3 offset = glm::inverse(ears.rotation()) * (*playback.position - ears.position());
    // The distance includes height, while the direction below is flattened.
    playback.gain *= attenuation(length(offset), playback.minDistance, playback.maxDistance);
    // Pulled towards the front, so that a sound at the listener's feet does not leap from ear to ear.
    playback.direction = normalized(flattened(offset) + axisForward);
}

void AudioSystem::onFrameEnd() {
    for (const auto& each : playbacks) {
        each->followSource();
        placeForListener(*each);
        // The clicks of a pause menu must not pile up and all sound when it closes.
        if (isPaused && each->isOneShot && each->elapsed == 0) each->state = Playback::State::stopped;
    }
    // Must come before advance, so that the mixer sees a new sound at 0 and not already a frame
    // late.
    if (Mixer* mixer = Mixer::current()) mixer->follow(playbacks, isPaused);
    if (!isPaused) {
        for (const auto& each : playbacks) advance(*each);
    }
    std::erase_if(playbacks, [](const auto& each) { return each->isOver(); });
}

void addAudioSystem(Run& run) {
    run.system<AudioSystem>();
}

void audio::setPaused(bool paused) {
    runSystem<AudioSystem>().isPaused = paused;
}

bool audio::isPaused() {
    return runSystem<AudioSystem>().isPaused;
}

void audio::playAt(Sound sound, Vec3 position, float volume) {
    if (sound) runSystem<AudioSystem>().start({.score = sound.score(), .volume = volume, .position = position});
}

void audio::play(Sound sound, float volume) {
    if (sound) runSystem<AudioSystem>().start({.score = sound.score(), .volume = volume});
}

}  // namespace zel
