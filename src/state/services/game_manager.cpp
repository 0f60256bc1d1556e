/*
 * Signs the player in to the game services and reports achievements and scores. Authenticate
 * configures the services, signs in and then opens the cloud save to be compared with the local
 * one. Unlocks, increments and scores are sent only when signed in; increments gather in
 * mPendingIncrements until FlushAchievements sends them. Authenticate also sets isComparing and
 * savedAtSignIn, on which the cloud comparison and the holding of uploads depend.
 */
#include "state/services/game_manager.h"

#include "platform/audio.h"
#include "platform/content.h"
#include "state/game_data.h"
#include "state/mission/achievements.h"
#include "state/mission_keys.h"

namespace zel {
namespace {

constexpr int complete = 100;

services::Configuration gameConfiguration() {
    services::Configuration configuration;
    for (const Achievement& each : allAchievements()) {
        configuration.achievements.push_back({each.id.value(), each.title, each.description});
    }
    for (const GameIds::Id& board : GameIds::Leaderboards::ListAll) {
        // The number of boards added so far is this board's index: 0 is "Training", 1 is "Chapter
        // 1".
        const std::size_t chapter = configuration.leaderboards.size();
        const std::string title = chapter == 0 ? "Training" : fmt::format("Chapter {}", chapter);
        configuration.leaderboards.push_back({board.value(), title, "Best total time"});
    }
    return configuration;
}

// The index found in chapterKeys is used in ListAll, so both must have the same order, and ListAll
// must be at least as long.
std::string leaderboardOf(std::string_view chapter) {
    const auto found = std::ranges::find(chapterKeys, chapter);
    return found == chapterKeys.end() ? "" : GameIds::Leaderboards::ListAll[found - chapterKeys.begin()].value();
}

/// Truncated, and held within 32 bits.
int wholeScore(float score) {
    // The bound lies below the largest 32-bit int, 2,147,483,647, so the cast cannot overflow: 3e9
    // becomes 2,000,000,000.
    constexpr float largest = 2e9f;
    return static_cast<int>(std::clamp(score, -largest, largest));
}

/// The sting of an achievement, heard when one is first complete.
void report(std::string_view id, const std::function<void()>& reporting) {
    // The percentage is read before and after the report, so the sound marks the crossing: a step
    // from 90 to 100 plays it, while one from 90 to 95 or a repeat at 100 does not.
    const bool wasComplete = services::achievementPercent(id) >= complete;
    reporting();
    if (!wasComplete && services::achievementPercent(id) >= complete && GameDataScript::isSoundOn) {
        const std::string sting = content::config("sounds.achievement");
        if (!sting.empty()) audio::play(Sound::named(sting));
    }
}

}  // namespace

void GameManager::Authenticate() {
    if (Authenticated() || mAuthenticating) return log::warning("Ignoring repeated call to Authenticate().");
    services::configure(gameConfiguration());
    mAuthenticating = true;
    // Set before the sign-in starts, so that uploads requested while it runs wait for the
    // comparison.
    isComparing = true;
    // Taken now because a save made during the sign-in could move the time stamp and make the
    // local data look newer.
    savedAtSignIn = GameDataScript::getSavedTimeStamp();
    services::signIn([this](bool succeeded) {
        mAuthenticating = false;
        if (!succeeded) {
            log::warning("Failed to sign in to the game services.");
            // The comparison has to be closed here too, or later uploads would stay held. Without
            // a sign-in the held one has nowhere to go.
            return endComparison(HeldUpload::drop);
        }
        log::info("Login successful!");
        OpenSavedGame(GameDataScript::cloudDataFileName);
    });
}

void GameManager::UnlockAchievement(const std::string& achId) {
    // The insertion succeeds once per achievement, which stops repeated reports. It comes after
    // the sign-in check, so an unlock made while signed out is not marked and a later call can
    // still report it.
    if (Authenticated() && mUnlockedAchievements.insert(achId).second) {
        report(achId, [&] { services::reportAchievement(achId, complete); });
    }
}

void GameManager::IncrementAchievement(const std::string& achId, int steps) {
    // Steps for one achievement add up: 2 and then 3 are later sent as a single increment of 5.
    mPendingIncrements[achId] += steps;
}

void GameManager::FlushAchievements() {
    if (!Authenticated()) return;
    // The map is emptied before reporting starts, so increments added meanwhile wait for the next
    // flush. While signed out, the return above keeps the pending steps.
    for (const auto& [id, steps] : std::exchange(mPendingIncrements, {})) {
        report(id, [&] { services::incrementAchievement(id, steps); });
    }
}

void GameManager::PostToLeaderboard(std::string_view chapterString, float totalTime) {
    // Seconds become whole milliseconds: 75.25 is posted as 75250.
    PostToLeaderboard(leaderboardOf(chapterString), wholeScore(totalTime * 1000));
}

void GameManager::PostToLeaderboard(std::string_view leaderboardID, int scoreTime) {
    if (Authenticated()) return services::reportScore(leaderboardID, scoreTime);
    log::warning("Not reporting score, auth = False scoreTime{} <= 0", scoreTime);
}

void GameManager::PostToLeaderboardHighJump(std::string_view leaderboardID, float jumpHeight) {
    const int score = wholeScore(jumpHeight * 100);
    if (Authenticated()) return services::reportScore(leaderboardID, score);
    log::warning("Not reporting scoreLong, auth = False scoreLong{} <= 0", score);
}

void GameManager::ShowAchievementsUI() {
    // When signed out, this call just starts the sign-in; the list opens on a later call.
    if (!Authenticated()) return Authenticate();
    services::showAchievements();
}

void GameManager::ShowLeaderboardUI() {
    if (Authenticated()) services::showLeaderboards();
}

void GameManager::ShowLeaderboardUI(std::string_view) {
    if (!Authenticated()) Authenticate();
}

void GameManager::ShowAllLeaderboardUI() {
    if (!Authenticated()) return Authenticate();
    services::showLeaderboards();
}

void GameManager::CaptureScreenshot() {
    mScreenImage = render::capture();
    log::info("Captured screen: {}x{}", mScreenImage->size.x, mScreenImage->size.y);
}

}  // namespace zel
