/*
 * Stages the character scene and starts the selected mission from it. First the vehicle is picked
 * by chapter, the truck for Training and the plane otherwise; then the camera and panels are put
 * at their starting places and slide in, followed by the buttons. A click on PlayButton stops the
 * menu music, hands over to the loading screen and commits the preferences.
 */
#include "menus/screens/character_screen.h"

#include "state/dialogs/loading_screen.h"
#include "state/game_data.h"
#include "state/sound/menu_music.h"

namespace zel {

void CharacterSceneEffects::describe(Type<CharacterSceneEffects>& type) {
    type.field("mainCamera", &CharacterSceneEffects::mainCamera).required();
    type.field("titleText", &CharacterSceneEffects::titleText).required();
    type.field("playerStats", &CharacterSceneEffects::playerStats).required();
    type.field("baseArmorPanel", &CharacterSceneEffects::baseArmorPanel).required();
    type.field("slotsPanel", &CharacterSceneEffects::slotsPanel).required();
    type.field("ammoButton", &CharacterSceneEffects::ammoButton).required();
    type.field("upgradesButton", &CharacterSceneEffects::upgradesButton).required();
    type.field("startButton", &CharacterSceneEffects::startButton).required();
    type.field("backButton", &CharacterSceneEffects::backButton).required();
    type.field("planeObj", &CharacterSceneEffects::planeObj).required();
    type.field("truckObk", &CharacterSceneEffects::truckObk).required();
}

void CharacterSceneEffects::onCreate() {
    const bool isTraining = GameDataScript::selectedChapterString == "Training";
    planeObj->setActive(!isTraining);
    truckObk->setActive(isTraining);
}

void CharacterSceneEffects::onStart() {
    // The starting places are set at once, ahead of the delayed slides. A slide names only the
    // axes that move, so the rest is decided here: the camera keeps its height of 3.3.
    mainCamera->setLocalPosition({4.4f, 3.3f, 19});
    titleText->setLocalPosition({0, 3, 0.5f});
    playerStats->setLocalPosition({-6, -0.07f, 1.5f});
    baseArmorPanel->setLocalPosition({-2.17f, -5, 0.5f});
    slotsPanel->setLocalPosition({6, 0.39f, 0.5f});

    slide(0, mainCamera, {.x = 1.52f, .z = -16.89f}, menu::motion(2.2f));
    slide(0.8f, titleText, {.y = 1.95f});
    slide(1, playerStats, {.x = 0});
    slide(1, baseArmorPanel, {.y = -1.76f});
    slide(1, slotsPanel, {.x = 0});
    popIn(1.4f, ammoButton);
    popIn(1.6f, upgradesButton);
    popIn(1.8f, backButton);
    // The start button comes last, at 2 s, when the panels have been at rest since 1.5 s.
    popIn(2, startButton);
}

void StartButtonScript::Clicked() {
    // The exchange raises the flag on the first click, so later clicks return here. The name is
    // tested first, so a button with another name leaves the flag alone.
    if (name() != "PlayButton" || std::exchange(isLoading, true)) return;
    log::info("PlayButton Character Scene");
    // May be empty, so each use tests it; the mission then starts without these sounds.
    const Ref<MenuMusicScript> music = MenuMusicScript::Instance__NoCreate();
    if (music && music->isPlaying) music->stopMenuMusic();
    menu::hudObject("LoadingScreen").get<LoadingScreen>()->LoadSelectedMission();
    if (music) music->playMissionStart();
    GameDataScript::SavePlayerPrefsCommit();
}

}  // namespace zel
