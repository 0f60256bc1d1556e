/*
 * Keeps one music object alive across scene loads. The first script to be created registers
 * itself, and a later one destroys its own object. Requests for the loop set a flag, which the
 * frame update turns into a playing or stopped source.
 */
#include "state/sound/menu_music.h"

#include "state/game_data.h"
#include "state/sound/scene_sounds.h"

namespace zel {

void MenuMusicScript::describe(Type<MenuMusicScript>& type) {
    type.field("introMusic", &MenuMusicScript::introMusic);
    type.field("missionStart", &MenuMusicScript::missionStart);
    type.state("isPlaying", &MenuMusicScript::isPlaying);
    type.shared("instance", instance);
}

MenuMusicScript& MenuMusicScript::Instance() {
    if (instance) return *instance;
    Object& player = scene::create("MenuMusic");
    player.add<AudioSource>();
    return player.add<MenuMusicScript>();
}

void MenuMusicScript::onCreate() {
    source = get<AudioSource>();
    if (instance) return object().destroy();
    instance = this;
    object().keepAcrossScenes();
}

void MenuMusicScript::onFrame() {
    // "MainScene" counts as a menu; in a scene without "Scene" in its name the source is left
    // alone.
    const bool isInMenus = scene::currentName().find("Scene") != std::string::npos;
    if (isPlaying && isInMenus) keepPlaying(*source, GameDataScript::isMusicOn);
}

void MenuMusicScript::playOnce(Sound sound) {
    if (GameDataScript::isMusicOn) source->playOneShot(sound);
}

void MenuMusicScript::playMenuMusic() {
    // Set even while music is off, so that onFrame starts the loop once it is switched on.
    isPlaying = true;
    if (GameDataScript::isMusicOn && !source->isPlaying()) source->play();
}

void MenuMusicScript::stopMenuMusic() {
    if (!GameDataScript::isMusicOn || !source->isPlaying()) return;
    source->stop();
    isPlaying = false;
}

}  // namespace zel
