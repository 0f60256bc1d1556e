/*
 * Handles the buttons that leave a mission, each told by its object's name. The ways out share
 * helpers that start a scene load, undo the pause and bring back the menu music. Failing saves the
 * player's stats first, and a finished chapter shows one more dialog before the mission list.
 */
#include "state/dialogs/leave_buttons.h"

#include "state/dialogs/loading_screen.h"
#include "state/dialogs/result_dialog.h"
#include "state/game_data.h"
#include "state/mission/mission_monitor.h"
#include "state/services/game_ads.h"
#include "state/sound/menu_music.h"

namespace zel {
namespace {

Ref<LoadingScreen> loadingScreen() {
    return scene::find<LoadingScreen>("/HUDCamera/LoadingScreen");
}

// Undoes the game, audio and ad side of a pause, but leaves the pause panel alone.
void unpause() {
    GameDataScript::gamePlay();
    audio::setPaused(false);
    GoogleAdmobAds::HideRectangleAd();
}

void prepareForMenus() {
    unpause();
    const Ref<MenuMusicScript> music = MenuMusicScript::Instance__NoCreate();
    // The music object may not exist, and music already playing is not started over.
    if (music && !music->isPlaying) music->playMenuMusic();
}

void leaveForMissionList() {
    loadingScreen()->LoadNoScreen("MissionSelectScene");
    prepareForMenus();
}

void saveLostMission() {
    scene::find<MissionMonitor>("MissionMonitor")->savePlayerStats(false);
}

void showChapterDialog() {
    scene::find("/HUDCamera/RESULTDialog")->setActive(false);
    const Ref<Object> dialog = scene::find("ChapterCompleteDialog");
    dialog->setParent(scene::find("/HUDCamera"));
    // Must follow setParent, since the zero is meant relative to the HUD camera.
    dialog->setLocalPosition(Vec3{0});
    dialog->get<ChapterCompleteDialog>()->UpdateInfo();
}

}  // namespace

void PauseMenuButtons::Clicked() {
    if (name() == "buttons_menu") {
        leaveForMissionList();
        GoogleAdmobAds::ShowBannerAd();
    } else if (name() == "buttons_restart") {
        // Restarting reloads the current scene and only lifts the pause, so the menu music is not
        // started.
        loadingScreen()->Load(scene::currentName());
        unpause();
    }
}

void FailDialogButtons::Clicked() {
    if (name() == "QuitButton") {
        // Saving comes before the load because the monitor is looked up in the current scene.
        saveLostMission();
        leaveForMissionList();
    } else if (name() == "RetryButton") {
        saveLostMission();
        loadingScreen()->Load("CharacterScene");
        prepareForMenus();
    }
}

void NextMissionButton::Clicked() {
    if (name() != "NextButton") return;
    // Reads the flag and clears it in one step. The first press opens the chapter dialog, and the
    // press on that dialog's own button finds false and leaves for the list.
    if (std::exchange(MissionMonitor::showChapterCompleteDialog, false)) {
        showChapterDialog();
    } else {
        leaveForMissionList();
    }
}

}  // namespace zel
