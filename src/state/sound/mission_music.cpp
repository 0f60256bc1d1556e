/*
 * Plays a mission's music through one source, whose volume is overwritten from volumeLerp in each
 * unpaused frame. A change of music therefore sets the fade's state, and the frame update carries
 * it out. The fade moves only while isVolumeRaise or isSilence is set.
 */
#include "state/sound/mission_music.h"

#include "state/game_data.h"
#include "state/sound/scene_sounds.h"

namespace zel {
namespace {

constexpr float silenceRate = 0.1f;
constexpr float heartBeatRate = 0.003f;
constexpr float heartBeatSinkSeconds = 1;

}  // namespace

void MusicScript::describe(Type<MusicScript>& type) {
    type.field("gameNormal", &MusicScript::gameNormal);
    type.field("chaseMusic", &MusicScript::chaseMusic);
    type.field("gameMusicIntense", &MusicScript::gameMusicIntense);
    type.field("gameMusicPuzzle", &MusicScript::gameMusicPuzzle);
    type.field("heartBeat", &MusicScript::heartBeat);
    type.field("MissionFail1", &MusicScript::MissionFail1);
    type.field("missionComplete", &MusicScript::missionComplete);
    type.field("playOnStart", &MusicScript::playOnStart);
    type.state("volumeLerp", &MusicScript::volumeLerp);
    type.startOrder(-20);  // Before the rule, which may choose other music in its start.
}

void MusicScript::onCreate() {
    source = get<AudioSource>();
}

void MusicScript::onStart() {
    // Cleared first, because onFrame does nothing while the game counts as paused.
    GameDataScript::isGamePaused = false;
    if (playOnStart) setGameMusic(gameNormal);
}

void MusicScript::onFrame() {
    if (GameDataScript::isGamePaused) return;
    keepPlaying(*source, GameDataScript::isMusicOn);
    // Each frame covers a share of what is left: at 0.003 towards 0, a level of 1 becomes 0.997
    // and then about 0.994.
    if (isVolumeRaise || isSilence) volumeLerp = lerp(volumeLerp, volumeLerpTo, volumeLerpTime);
    if (volumeLerp == 1) isVolumeRaise = false;
    source->volume = volumeLerp;
}

void MusicScript::setGameMusic(Sound musicClip) {
    // Without this return, a call in every frame would set the volume back to 0 each time and the
    // fade could not rise.
    if (source->clip() == musicClip) return;
    volumeLerp = 0;
    isVolumeRaise = true;
    source->setClip(musicClip);
    source->volume = 0;
}

void MusicScript::setChaseMusic() {
    // Once the heartbeat plays, the chase cannot replace it.
    if (source->clip() != heartBeat) setGameMusic(chaseMusic);
}

void MusicScript::setHeartBeatMusic() {
    volumeLerpTo = 0;
    volumeLerpTime = heartBeatRate;
    isSilence = true;
    // The new clip takes over at the current level and sinks for a second, from 1 to about 0.91 at
    // thirty frames a second. Then it drops to 0 and rises at the same slow rate.
    source->setClip(heartBeat);
    after(heartBeatSinkSeconds, [this] {
        isSilence = false;
        isVolumeRaise = true;
        volumeLerp = 0;
        volumeLerpTo = 1;
    });
}

void MusicScript::playFadeToSilence() {
    volumeLerpTo = 0;
    volumeLerpTime = silenceRate;
}

void MusicScript::playOneShot(Sound musicClip) {
    if (!GameDataScript::isMusicOn) return;
    volumeLerp = 1;
    source->playOneShot(musicClip);
}

void MusicScript::StopMusic() {
    volumeLerp = 0;
    source->stop();
}

}  // namespace zel
