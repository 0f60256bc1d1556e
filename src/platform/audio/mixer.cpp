#include "platform/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

namespace zel {
namespace {

constexpr std::size_t mostVoices = 96;
/// A sound asked for in every frame would otherwise drown all others.
constexpr int mostVoicesOfOneSound = 10;
/// A sound that is ready no later than this plays from its beginning; a later one joins in where it should be.
constexpr float toleratedLateness = 0.15f;
/// Of the whole mix, so that a win, blasts or a gunfight over any mission music stay below -1 dBFS by themselves. The
/// device's limiter is left only for pile-ups beyond those.
constexpr float masterGain = 0.7f;

Mixer* currentMixer = nullptr;

ALint stateOf(ALuint voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state;
}

void steer(ALuint voice, const Playback& playback, bool isPaused) {
    alSourcef(voice, AL_GAIN, std::max(playback.gain, 0.0f));
    alSourcef(voice, AL_PITCH, playback.pitch);
    alSourcei(voice, AL_LOOPING, playback.loops);
    alSource3f(voice, AL_POSITION, playback.direction.x, playback.direction.y, -playback.direction.z);
    const ALint state = stateOf(voice);
    if (isPaused || playback.state == Playback::State::paused) {
        if (state == AL_PLAYING) alSourcePause(voice);
    } else if (state == AL_PAUSED || state == AL_INITIAL) {
        alSourcePlay(voice);
    }
}

bool isSpent(ALuint voice, const Playback& playback) {
    if (playback.state == Playback::State::stopped) return true;
    if (playback.loops) return playback.position && playback.gain <= 0;
    // The device's clock and the game's differ a little: the voice stays until both are through.
    return playback.isOver() && stateOf(voice) == AL_STOPPED;
}

std::unique_ptr<Mixer> mixerOn(ALCdevice* device, const ALCint* attributes, bool isLoopback) {
    if (ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr) {
        return std::make_unique<Mixer>(device, context, isLoopback);
    }
    if (device) alcCloseDevice(device);
    log::info("No sound device: playing silently");
    return nullptr;
}

}  // namespace

Mixer::Mixer(ALCdevice* openDevice, ALCcontext* openContext, bool loopback)
    : device(openDevice), context(openContext), isLoopback(loopback) {
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, masterGain);
    currentMixer = this;
}

Mixer::~Mixer() {
    currentMixer = nullptr;
    silence();
    for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

Mixer* Mixer::current() {
    return currentMixer;
}

void Mixer::prepare(const std::shared_ptr<const Score>& score) {
    if (!buffers.contains(score->name)) buffers[score->name].pending = queueFor(*score).add(score);
}

const Mixer::Buffer* Mixer::bufferOf(const std::shared_ptr<const Score>& score) {
    prepare(score);
    Buffer& buffer = buffers[score->name];
    if (!buffer.pending.valid()) return &buffer;
    if (!isLoopback && buffer.pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        queueFor(*score).hurry(*score);
        return nullptr;
    }
    const std::vector<std::int16_t> samples = buffer.pending.get();
    alGenBuffers(1, &buffer.id);
    alBufferData(buffer.id, score->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), sampleRate);
    buffer.quietPlaces = quietPlaces(samples, score->channels());
    return &buffer;
}

bool Mixer::hasRoomFor(const Playback& playback) const {
    const auto isSame = [&](const Voice& voice) { return voice.playback->score == playback.score; };
    return playback.score->isMusic ||
           (voices.size() < mostVoices && std::ranges::count_if(voices, isSame) < mostVoicesOfOneSound);
}

void Mixer::begin(const std::shared_ptr<const Playback>& playback) {
    const Buffer* buffer = bufferOf(playback->score);
    if (!buffer) return;
    ALuint voice = 0;
    alGenSources(1, &voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer->id));
    // A loop's first sample is seldom silent, and nor is the place where a late sound joins in: either would click, so
    // the voice starts at the quietest sample near by. What a loop skips comes round again.
    const bool isLate = playback->elapsed > toleratedLateness;
    if (isLate || playback->loops) {
        const auto near = static_cast<std::size_t>(isLate ? playback->elapsed * sampleRate : 0) / quietSpacing;
        alSourcei(voice, AL_SAMPLE_OFFSET,
                  static_cast<ALint>(buffer->quietPlaces[std::min(near, buffer->quietPlaces.size() - 1)]));
    }
    voices.push_back({playback, voice});
}

void Mixer::follow(const Playbacks& playbacks, bool isPaused) {
    std::erase_if(voices, [](const Voice& voice) {
        if (!isSpent(voice.id, *voice.playback)) return false;
        alSourceStop(voice.id);
        alDeleteSources(1, &voice.id);
        return true;
    });
    for (const auto& playback : playbacks) {
        const bool isDue = playback->state == Playback::State::playing && playback->elapsed >= 0;
        const bool hasVoice = std::ranges::any_of(voices, [&](const Voice& each) { return each.playback == playback; });
        if (isDue && !hasVoice && playback->gain > 0 && hasRoomFor(*playback)) begin(playback);
    }
    for (const Voice& voice : voices) steer(voice.id, *voice.playback, isPaused);
}

void Mixer::silence() {
    for (const Voice& voice : voices) alDeleteSources(1, &voice.id);
    voices.clear();
}

std::vector<Vec2> Mixer::render(float seconds) {
    std::vector<Vec2> samples(static_cast<std::size_t>(seconds * sampleRate));
    if (isLoopback) alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

audio::Output::Output(std::unique_ptr<Mixer> opened) : mixer(std::move(opened)) {}

audio::Output::~Output() = default;

audio::Output audio::Output::openDevice() {
    constexpr ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Output(mixerOn(alcOpenDevice(nullptr), attributes, false));
}

audio::Output audio::Output::openLoopback() {
    constexpr ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    return Output(mixerOn(alcLoopbackOpenDeviceSOFT(nullptr), attributes, true));
}

std::vector<Vec2> audio::Output::render(float seconds) {
    return mixer ? mixer->render(seconds) : std::vector<Vec2>{};
}

}  // namespace zel
