#pragma once

#include "platform/audio.h"

namespace zel {

/// The music of a mission, on the object "GameMusic". Every switch starts from silence and fades in.
class MusicScript final : public Component {
public:
    static void describe(Type<MusicScript>& type);

    Sound gameNormal;
    Sound chaseMusic;
    Sound gameMusicIntense;
    Sound gameMusicPuzzle;
    Sound heartBeat;
    Sound MissionFail1;
    Sound missionComplete;
    bool playOnStart = true;

    // These three may be called in every frame.
    void setGameMusic(Sound musicClip);
    void setChaseMusic();
    void setFailMusic() { setGameMusic(MissionFail1); }

    void setHeartBeatMusic();
    void playFadeToSilence();
    void playMissionSuccess() { playOneShot(missionComplete); }
    /// Over the current music, at full level.
    void playOneShot(Sound musicClip);
    /// The next frame starts the clip again from its beginning.
    void StopMusic();
    void PauseMusic() { source->pause(); }

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    Ref<AudioSource> source;
    float volumeLerp = 1;
    float volumeLerpTo = 1;
    float volumeLerpTime = 0.001f;  ///< The share of the remaining way that each frame covers.
    bool isVolumeRaise = false;
    bool isSilence = false;
};

}  // namespace zel
