#pragma once

#include "platform/audio.h"
#include "platform/run.h"

namespace zel {

/// One sounding of a clip or one-shot, kept on the game's clock. The mixer, if there is one, follows it.
struct Playback {
    enum class State { playing, paused, finished, stopped };

    std::shared_ptr<const Score> score;
    Ref<AudioSource> source;  ///< Empty for a sound that stands alone, or rings on after its object.
    bool isOneShot = true;
    float volumeScale = 1;
    float elapsed = 0;  ///< Seconds into the sound; below 0 while it waits to begin.
    State state = State::playing;

    // Taken from the source, for as long as there is one.
    float volume = 1;
    float pitch = 1;
    bool loops = false;
    std::optional<Vec3> position;
    float minDistance = 3;
    float maxDistance = 45;

    // As the listener hears it.
    float gain = 0;
    Vec3 direction = axisForward;

    void followSource();
    bool isOver() const { return state == State::finished || state == State::stopped; }
};

using Playbacks = std::vector<std::shared_ptr<Playback>>;

class AudioSystem final : public System {
public:
    bool isPaused = false;
    std::vector<Ref<AudioListener>> listeners;

    ~AudioSystem() override;

    std::shared_ptr<Playback> start(Playback playback);
    void stopAllOf(const AudioSource& source);
    int timesSounding(const AudioSource& source, const Score& score) const;
    /// Lets the short sounds of a source ring on without it, and stops the rest.
    void release(const AudioSource& source);

    void onFrameEnd() override;
    void onSceneChange() override;

private:
    void placeForListener(Playback& playback) const;

    Playbacks playbacks;
};

}  // namespace zel
