/*
 * Matches sounds to the player's sound and music switches. The components hold no copy of a
 * switch: they read it from GameDataScript in each frame, so a click on a button takes effect by
 * the next one. The buttons change the switch and then redraw themselves from it.
 */
#include "state/sound/scene_sounds.h"

#include "state/game_data.h"

namespace zel {
namespace {

Color switchTint(bool isOn) {
    return isOn ? Color{} : Color{1, 0, 0};
}

}  // namespace

void keepPlaying(AudioSource& source, bool wanted) {
    // Callers run this in every frame, so it must act only on a change.
    if (source.isPlaying() == wanted) return;
    if (wanted) {
        source.play();
    } else {
        source.stop();
    }
}

void SoundAutoDisable::onLateFrame() {
    keepPlaying(*get<AudioSource>(), GameDataScript::isSoundOn);
}

void SoundEffectsScript::onFrame() {
    if (!GameDataScript::isGamePaused) keepPlaying(*get<AudioSource>(), GameDataScript::isSoundOn);
}

void AmbientSoundControl::describe(Type<AmbientSoundControl>& type) {
    type.inherit<PlayerZone>();
    // The fields belong to the base class; only their names are given here.
    type.field("volumeInsideValue", &PlayerZone::insideValue);
    type.field("volumeOutsideValue", &PlayerZone::outsideValue);
}

void AmbientSoundControl::onStart() {
    target = get<AudioSource>()->volume;
}

void AmbientSoundControl::onLateFrame() {
    if (!GameDataScript::isSoundOn) return;
    // A reference, so the assignment below changes the source itself.
    float& volume = get<AudioSource>()->volume;
    volume = glided(volume);
}

void SoundMusicButtons::describe(Type<SoundMusicButtons>& type) {
    type.inherit<ButtonHandler>();
    type.field("buttonSprite", &SoundMusicButtons::buttonSprite).required();
}

void SoundMusicButtons::Clicked() {
    if (name() == "buttons_sound") GameDataScript::SetSound(!GameDataScript::isSoundOn);
    if (name() == "buttons_music") GameDataScript::SetMusic(!GameDataScript::isMusicOn);
    // Comes after the change, so that the tint shows the new setting.
    showSetting();
}

void SoundMusicButtons::showSetting() {
    if (name() == "buttons_sound") buttonSprite->tint = switchTint(GameDataScript::GetSound());
    if (name() == "buttons_music") buttonSprite->tint = switchTint(GameDataScript::GetMusic());
}

void EmissionSound::describe(Type<EmissionSound>& type) {
    type.field("sound", &EmissionSound::sound);
    type.field("volume", &EmissionSound::volume);
}

void EmissionSound::onLateFrame() {
    const auto particles = get<Particles>();
    if (!particles) return;
    const int births = particles->firstEmitterBirths();
    // Compares running totals: a rise from 3 to 5 within one frame gives one sound.
    if (births > heard && GameDataScript::isSoundOn) audio::playAt(sound, position(), volume);
    // Updated even while sound is off, so that births in that time are not heard later. It also
    // follows a total that falls.
    heard = births;
}

}  // namespace zel
