#pragma once

#include "platform/scene.h"

namespace zel {

class Mixer;
class Run;
struct Playback;
struct Score;

/// A sound effect or a piece of music, by its name in `content/sounds/` or `content/music/`. It may be empty.
class Sound {
public:
    Sound() = default;
    /// An unknown name is reported as a fault, and gives an empty sound.
    static Sound named(std::string_view name);
    static Sound fromContent(const Data& name);

    explicit operator bool() const { return written != nullptr; }
    bool operator==(const Sound&) const = default;
    /// The name.
    std::string toText() const;
    float seconds() const;
    const std::shared_ptr<const Score>& score() const { return written; }

private:
    std::shared_ptr<const Score> written;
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

    Sound clip() const { return ownClip; }
    /// Stops the source.
    void setClip(Sound sound);
    /// Restarts, or resumes after `pause`.
    void play();
    void playDelayed(float seconds);
    void playOneShot(Sound sound, float volumeScale = 1);
    void pause();
    /// Ends the one-shots too.
    void stop();
    /// One-shots do not count.
    bool isPlaying() const;
    /// How many times the sound is heard from here now, as the clip or as one-shots.
    int timesSounding(Sound sound) const;

private:
    void onEnable() override;
    void onDisable() override;
    bool canPlay() const { return isEnabled() && object().isActive(); }
    void stopClip();

    Sound ownClip;
    std::shared_ptr<Playback> playback;
};

/// The ears. Of several, the one enabled last hears.
class AudioListener final : public Component {
    void onEnable() override;
    void onDisable() override;
};

namespace audio {

void setPaused(bool paused);
bool isPaused();
void playAt(Sound sound, Vec3 position, float volume = 1);
/// Not placed in the world: for the interface.
void play(Sound sound, float volume = 1);

/// Sound is heard while one of these exists. Make it before the run.
class Output {
public:
    /// The machine's sound device; without one the game plays silently.
    static Output openDevice();
    /// Mixes only when asked to `render`, and never starts a sound late.
    static Output openLoopback();
    ~Output();

    /// The next stretch of a loopback's mix, as (left, right) samples.
    std::vector<Vec2> render(float seconds);

private:
    explicit Output(std::unique_ptr<Mixer> opened);

    std::unique_ptr<Mixer> mixer;
};

}  // namespace audio

void addAudioSystem(Run& run);

}  // namespace zel
