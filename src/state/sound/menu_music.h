#pragma once

#include "platform/audio.h"

namespace zel {

/// The menu music, on the object "MenuMusic", which lives for the whole run. Its source's clip is the menu loop.
class MenuMusicScript final : public Component {
public:
    static void describe(Type<MenuMusicScript>& type);

    /// Where there is none, makes one that has no clips.
    static MenuMusicScript& Instance();
    /// Empty in a run that began without the title scene.
    static Ref<MenuMusicScript> Instance__NoCreate() { return instance; }

    Sound introMusic;
    Sound missionStart;
    bool isPlaying = false;  ///< The loop is wanted, even if the music is switched off.

    void playIntro() { playOnce(introMusic); }
    void playMissionStart() { playOnce(missionStart); }
    void playMenuMusic();
    void stopMenuMusic();

private:
    void onCreate() override;
    void onFrame() override;
    void playOnce(Sound sound);

    static inline Ref<MenuMusicScript> instance;
    Ref<AudioSource> source;
};

}  // namespace zel
