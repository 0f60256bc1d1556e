#pragma once

#include "platform/ui.h"
#include "state/scenery/player_zone.h"

namespace zel {

/// Starts or stops the source, unless it already is as wanted.
void keepPlaying(AudioSource& source, bool wanted);

/// Keeps the source on its object playing while sound is switched on.
class SoundAutoDisable final : public Component {
    void onLateFrame() override;
};

/// The same, but it leaves the source alone while the game is paused.
class SoundEffectsScript final : public Component {
    void onFrame() override;
};

/// Sounds once for every particle that the first emitter of the effect on its object gives: a beep for each blink.
class EmissionSound final : public Component {
public:
    static void describe(Type<EmissionSound>& type);

    Sound sound;
    float volume = 1;

private:
    void onLateFrame() override;

    int heard = 0;
};

/// An ambient sound with one volume while the player is in its zone, and another while he is not.
class AmbientSoundControl final : public PlayerZone {
public:
    static void describe(Type<AmbientSoundControl>& type);

private:
    void onStart() override;
    void onLateFrame() override;
};

/// The switches "buttons_sound" and "buttons_music".
class SoundMusicButtons final : public ButtonHandler {
public:
    static void describe(Type<SoundMusicButtons>& type);

    Ref<Flat> buttonSprite;  ///< White while on, red while off.

    void Clicked() override;

private:
    void onCreate() override { showSetting(); }
    void showSetting();
};

}  // namespace zel
