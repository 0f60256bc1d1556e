/*
 * Gives objects their voice by starting playbacks in the AudioSystem and steering them through
 * shared state. A source remembers only the playback of its own clip; one-shots are handed over
 * and not kept, so pausing and resuming leave them alone.
 */
#include "platform/audio/playback.h"

namespace zel {

void AudioSource::describe(Type<AudioSource>& type) {
    type.field("clip", &AudioSource::ownClip);
    type.field("volume", &AudioSource::volume);
    type.field("pitch", &AudioSource::pitch);
    type.field("loop", &AudioSource::loop);
    type.field("mute", &AudioSource::mute);
    type.field("playOnEnable", &AudioSource::playOnEnable);
    type.field("spatial", &AudioSource::spatial);
    type.field("minDistance", &AudioSource::minDistance);
    type.field("maxDistance", &AudioSource::maxDistance);
}

void AudioSource::setClip(Sound sound) {
    stopClip();
    ownClip = std::move(sound);
}

// Resumes a paused clip where it was; a clip that is already playing starts again from the
// beginning.
void AudioSource::play() {
    if (playback && playback->state == Playback::State::paused) {
        playback->state = Playback::State::playing;
    } else {
        playDelayed(0);
    }
}

void AudioSource::playDelayed(float seconds) {
    stopClip();
    // The old clip has been stopped by now, even if no new one can start.
    if (!ownClip || !canPlay()) return;
    // A delay of 2 starts at -2 seconds elapsed; a negative delay counts as none.
    playback = runSystem<AudioSystem>().start(
        {.score = ownClip.score(), .source = this, .isOneShot = false, .elapsed = -std::max(seconds, 0.0f)});
}

void AudioSource::playOneShot(Sound sound, float volumeScale) {
    if (!sound || !canPlay()) return;
    runSystem<AudioSystem>().start({.score = sound.score(), .source = this, .volumeScale = volumeScale});
}

void AudioSource::pause() {
    if (isPlaying()) playback->state = Playback::State::paused;
}

void AudioSource::stop() {
    runSystem<AudioSystem>().stopAllOf(*this);
}

// A clip still waiting out its delay counts as playing, a paused one does not.
bool AudioSource::isPlaying() const {
    return playback && playback->state == Playback::State::playing;
}

int AudioSource::timesSounding(Sound sound) const {
    return sound ? runSystem<AudioSystem>().timesSounding(*this, *sound.score()) : 0;
}

void AudioSource::stopClip() {
    if (playback && !playback->isOver()) playback->state = Playback::State::stopped;
    playback.reset();
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::onDisable() {
    // Only a source that is itself switched off stops its sounds. If it is still enabled, release
    // alone decides which of them ring on.
    if (!isEnabled()) stop();
    runSystem<AudioSystem>().release(*this);
    playback.reset();
}

void AudioListener::onEnable() {
    runSystem<AudioSystem>().listeners.emplace_back(this);
}

void AudioListener::onDisable() {
    std::erase(runSystem<AudioSystem>().listeners, Ref<AudioListener>(this));
}

}  // namespace zel
