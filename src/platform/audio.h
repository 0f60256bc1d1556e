#pragma once

#include "platform/scene.h"

namespace zel {

/// A sound effect or a piece of music, by its name in `content/sounds/` or `content/music/`. It may be empty.
class Sound {
public:
    Sound() = default;
    static Sound named(std::string_view name);
    static Sound fromContent(const Data& name);

    explicit operator bool() const;
    bool operator==(const Sound&) const = default;
    /// The name.
    std::string toText() const;
    float seconds() const;
};

/// Whether it is playing is kept on the game's clock, with or without a device. An empty sound plays nothing.
class AudioSource final : public Component {
public:
    static void describe(Type<AudioSource>& type);

    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    bool spatial = true;
    float minDistance = 3;  ///< Full volume within.
    float maxDistance = 45;

    Sound clip() const;
    /// Stops the source.
    void setClip(Sound sound);
    /// Restarts, or resumes after `pause`.
    void play();
    void playDelayed(float seconds);
    void playOneShot(Sound sound, float volumeScale = 1);
    void pause();
    void stop();
    bool isPlaying() const;
};

class AudioListener final : public Component {};

namespace audio {

void setPaused(bool paused);
bool isPaused();
void playAt(Sound sound, Vec3 position, float volume = 1);

}  // namespace audio
}  // namespace zel
