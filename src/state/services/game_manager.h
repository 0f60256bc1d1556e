#pragma once

#include <map>
#include <set>

#include "platform/render/drawing.h"
#include "platform/run.h"
#include "platform/services.h"

namespace zel {

/// The game's one front to the game services: sign-in, the cloud copy of the save, achievements and leaderboards.
class GameManager final : public System {
public:
    static GameManager& Instance() { return runSystem<GameManager>(); }

    bool Authenticated() const { return services::isSignedIn(); }
    bool Authenticating() const { return mAuthenticating; }
    static std::string AuthProgressMessage() { return "Signing In"; }
    /// Signs in, and then keeps the later of the local and the cloud save.
    void Authenticate();
    void SignOut() { services::signOut(); }

    /// Uploads the store, when signed in.
    void OpenSavedGameForWritting(const std::string& filename);
    /// Takes the cloud's record without comparing, when signed in.
    void OpenSavedGameForLoading(const std::string& filename);
    void DeleteGameData(const std::string& filename);

    void UnlockAchievement(const std::string& achId);
    void IncrementAchievement(const std::string& achId, int steps);
    void FlushAchievements();
    void PostToLeaderboard(std::string_view chapterString, float totalTime);
    void PostToLeaderboard(std::string_view leaderboardID, int scoreTime);
    void PostToLeaderboardHighJump(std::string_view leaderboardID, float jumpHeight);

    void ShowAchievementsUI();
    void ShowLeaderboardUI();
    /// No leaderboard is known by a track's name, so this only signs in.
    void ShowLeaderboardUI(std::string_view trackName);
    void ShowAllLeaderboardUI();
    void CaptureScreenshot();

private:
    enum class HeldUpload { send, drop };

    void OpenSavedGame(const std::string& filename);
    void OnSavedGameOpened(bool succeeded, const services::SavedGame& game);
    void LoadGameDataGPG(const services::SavedGame& game);
    void OnSavedGameGPGDataRead(bool succeeded, const std::string& data);
    static void OpenSavedGameForWrittingOpened(bool succeeded, const services::SavedGame& game);
    static void SaveGameGPG(services::SavedGame game, std::string savedData);
    static void OnSavedGameGPGWritten(bool succeeded);
    void commitLocalData();
    void endComparison(HeldUpload held);

    bool mAuthenticating = false;
    std::set<std::string> mUnlockedAchievements;
    std::map<std::string, int> mPendingIncrements;
    std::optional<Picture> mScreenImage;

    // From sign-in until the comparison has ended, an upload could overwrite a newer cloud save, so it waits.
    bool isComparing = false;
    bool isUploadHeld = false;
    time::LocalTime savedAtSignIn;
};

}  // namespace zel
