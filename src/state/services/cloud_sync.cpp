/*
 * Compares the cloud save with the local one after sign-in, lets the newer side win, and carries
 * uploads. OpenSavedGame starts the comparison, and its callbacks either read the cloud data or
 * commit the local data. While isComparing is set, an upload is merely noted in isUploadHeld.
 * Every path of the comparison has to end in endComparison, which sends or drops the noted upload;
 * otherwise uploads would stay held.
 */
#include "state/game_data.h"
#include "state/services/game_manager.h"
#include "state/text.h"

namespace zel {
namespace {

using services::SavedGame;

const std::string descriptionPrefix = "Zelmarin Saved =";

}  // namespace

void GameManager::OpenSavedGame(const std::string& filename) {
    services::openSavedGame(filename, std::bind_front(&GameManager::OnSavedGameOpened, this));
}

void GameManager::OnSavedGameOpened(bool succeeded, const SavedGame& game) {
    if (!succeeded) {
        log::warning("GPG OnSavedGameOpened ERROR!");
        // With nothing to compare, the local data stands, and an upload requested in the meantime
        // goes out now.
        return endComparison(HeldUpload::send);
    }
    log::info("GPG OnSavedGameOpened! {}", game.description);
    if (game.description.find(descriptionPrefix) == std::string::npos) {
        log::info("GPG No Cloud Data. Create from Local");
        return commitLocalData();
    }

    // The prefix ends in "=", so a description that contains it has a second part, which is the
    // date that SaveGameGPG wrote.
    const std::optional<time::LocalTime> cloudTime = parseStamp(splitText(game.description, '=')[1]);
    if (!cloudTime) {
        log::warning("The cloud save is ignored: its description holds no date");
        endComparison(HeldUpload::send);
    } else if (*cloudTime > savedAtSignIn) {
        LoadGameDataGPG(game);
        log::info("GPG Use Cloud Data");
    } else if (*cloudTime < savedAtSignIn) {
        commitLocalData();
        log::info("GPG Use Local Data");
    } else {
        log::info("GPG Cloud and Local data in sync");
        endComparison(HeldUpload::send);
    }
}

void GameManager::LoadGameDataGPG(const SavedGame& game) {
    services::readSavedGame(game, std::bind_front(&GameManager::OnSavedGameGPGDataRead, this));
}

void GameManager::OnSavedGameGPGDataRead(bool succeeded, const std::string& data) {
    log::info("GPG OnSavedGameGPGDataRead{}", succeeded ? "!" : " ERROR!");
    // Data from a failed read is not parsed. The held upload is dropped only when the cloud data
    // was taken; otherwise the local data still stands and is sent.
    const bool isTaken = succeeded && GameDataScript::ParseCloudData(data);
    endComparison(isTaken ? HeldUpload::drop : HeldUpload::send);
}

// The comparison must end before the commit, since an upload requested while isComparing is set
// would be held again.
void GameManager::commitLocalData() {
    endComparison(HeldUpload::drop);  // This commit's upload carries it.
    GameDataScript::SavePlayerPrefsCommit();
}

void GameManager::endComparison(HeldUpload held) {
    isComparing = false;
    // The exchange stands first so that the held flag is cleared even when the upload is dropped.
    // isComparing is already false by now, or the call below would hold the upload once more.
    const bool isUploadDue = std::exchange(isUploadHeld, false) && held == HeldUpload::send;
    if (isUploadDue) OpenSavedGameForWritting(GameDataScript::cloudDataFileName);
}

void GameManager::OpenSavedGameForWritting(const std::string& filename) {
    // Several requests during a comparison become one upload, because the flag notes just that one
    // is due. The check comes before the one for sign-in, so requests made while signing in are
    // held too.
    isUploadHeld = isComparing;
    if (isUploadHeld || !Authenticated()) return;
    services::openSavedGame(filename, OpenSavedGameForWrittingOpened);
}

void GameManager::OpenSavedGameForWrittingOpened(bool succeeded, const SavedGame& game) {
    if (!succeeded) return log::warning("GPG OpenSavedGameForWritting ERROR!");
    log::info("GPG OpenSavedGameForWritting! {}", game.description);
    // The data is collected when the save has opened, so it includes changes made since the upload
    // was requested.
    SaveGameGPG(game, GameDataScript::GetAllPrefsData());
}

void GameManager::SaveGameGPG(SavedGame game, std::string savedData) {
    game.playedTime = GameDataScript::getSavedTotalPlaytime();
    // This stamp is what the next sign-in compares with the local save time.
    game.description = descriptionPrefix + stampText(GameDataScript::saveTime);
    services::writeSavedGame(game, std::move(savedData), OnSavedGameGPGWritten);
}

void GameManager::OnSavedGameGPGWritten(bool succeeded) {
    log::info("GPG OnSavedGameGPGWritten{}", succeeded ? "!" : " ERROR!");
}

// Takes the cloud data without comparing dates, through the same read callback as the comparison.
void GameManager::OpenSavedGameForLoading(const std::string& filename) {
    if (!Authenticated()) return;
    services::openSavedGame(filename, [this](bool succeeded, const SavedGame& game) {
        if (!succeeded) return log::warning("GPG OpenSavedGameForLoadingOpened ERROR!");
        log::info("GPG OpenSavedGameForLoadingOpened! {}", game.description);
        LoadGameDataGPG(game);
    });
}

void GameManager::DeleteGameData(const std::string& filename) {
    services::openSavedGame(filename, [](bool succeeded, const SavedGame& game) {
        if (!succeeded) return log::warning("GPG DeleteSavedGame ERROR!");
        services::deleteSavedGame(game);
        log::info("GPG DeleteSavedGame!");
    });
}

}  // namespace zel
