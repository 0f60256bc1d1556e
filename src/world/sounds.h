#pragma once

#include "platform/audio.h"
#include "state/game_data.h"

/// Plays on an object's own audio source, if it has one and sound is switched on.
namespace zel::sounds {

inline Ref<AudioSource> audibleSource(const Object& object) {
    return GameDataScript::isSoundOn ? object.get<AudioSource>() : nullptr;
}

inline void play(const Object& object) {
    if (const auto source = audibleSource(object)) source->play();
}

inline void playIfIdle(const Object& object) {
    if (const auto source = audibleSource(object); source && !source->isPlaying()) source->play();
}

/// The same, after making the sound the source's own clip.
inline void playIfIdle(const Object& object, const Sound& sound) {
    const auto source = audibleSource(object);
    if (!source || source->isPlaying()) return;
    source->setClip(sound);
    source->play();
}

inline void playOneShot(const Object& object, const Sound& sound) {
    if (const auto source = audibleSource(object)) source->playOneShot(sound);
}

}  // namespace zel::sounds
