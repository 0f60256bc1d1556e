/*
 * Checks for the data files when the loader scene starts and again when the app returns from a
 * pause. The check only reports and requests a download; the frame update watches for the main
 * file and loads the title.
 */
#include "state/startup/expansion_check.h"

#include "platform/device.h"
#include "state/game_data.h"

namespace zel {
namespace {

constexpr float fetchDelay = 1;

}  // namespace

void ExpansionFileManager::describe(Type<ExpansionFileManager>& type) {
    type.field("statusText", &ExpansionFileManager::statusText).required();
    type.field("backImage", &ExpansionFileManager::backImage).required();
    type.field("buildForSlideMeStore", &ExpansionFileManager::buildForSlideMeStore);
}

void ExpansionFileManager::onCreate() {
    backImage->setEnabled(false);
    statusText->text.clear();
    GameDataScript::isBuildForSlideMeStore = buildForSlideMeStore;
}

void ExpansionFileManager::RunFilesCheck() {
    // In the editor onFrame returns early too, so the loader scene stays.
    if (device::isEditor) return;
    if (!device::isHandheld) {
        statusText->text = "The downloader works only on an Android device.";
        return;
    }
    const device::ExpansionFiles files = device::findExpansionFiles();
    if (!files.hasStorage) {
        statusText->text = "External storage is not available!";
        return;
    }
    if (!files.hasMain) {
        backImage->setEnabled(true);
        statusText->text = "Downloading Main Expansion...";
    }
    // A missing patch alone also starts a fetch, but onFrame waits only for the main file.
    if (!files.hasMain || !files.hasPatch) after(fetchDelay, device::fetchExpansionFiles);
}

void ExpansionFileManager::onFrame() {
    if (device::isEditor || !device::findExpansionFiles().hasMain) return;
    statusText->text = "File check complete, loading game...";
    time::setScale(1);  // If the game began without the focus, nothing in the title would undo the pause.
    scene::load("MainScene");
}

void ExpansionFileManager::onPause(bool isPaused) {
    // A scale of 0 shows that the game was paused before this call, so it must be read before the
    // last line resets it.
    if (!isPaused && time::scale() == 0) {
        RunFilesCheck();
        backImage->setEnabled(true);
    }
    time::setScale(isPaused ? 0 : 1);
}

}  // namespace zel
