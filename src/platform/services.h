#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Game services, kept in `cloud/` of the user folder: sign-in, saved games, achievements and leaderboards.
/// Every answer comes on a later frame.
namespace zel::services {

using Done = std::function<void(bool succeeded)>;

struct Listing {
    std::string id;
    std::string title;
    std::string description;
};

/// What the screens list. Scores are times in milliseconds, and the lowest is the best.
struct Configuration {
    std::vector<Listing> achievements;
    std::vector<Listing> leaderboards;
};

void configure(Configuration configuration);
bool isSignedIn();
void signIn(Done done);
void signOut();

struct SavedGame {
    std::string name;
    std::string description;  ///< Empty for a game that has never been written.
    std::chrono::milliseconds playedTime{0};
    int revision = 0;  ///< Of the version that was opened; writing over a later one is a conflict.
};

/// Everything from here on needs a signed-in player.
void openSavedGame(std::string name, std::function<void(bool succeeded, const SavedGame&)> done);
void readSavedGame(const SavedGame& game, std::function<void(bool succeeded, const std::string& bytes)> done);
/// Stores the bytes with the description and played time of `game`. In a conflict, the longest played version stays.
void writeSavedGame(const SavedGame& game, std::string bytes, Done done);
void deleteSavedGame(const SavedGame& game);

void reportAchievement(std::string_view id, int percent);
/// A step is one per cent.
void incrementAchievement(std::string_view id, int steps);
void reportScore(std::string_view leaderboard, std::int64_t score);
int achievementPercent(std::string_view id);
std::optional<std::int64_t> bestScore(std::string_view leaderboard);

void showAchievements();
void showLeaderboards();

enum class Request { signIn, open, read, write };

/// For tests: how requests of this kind are answered from now on.
void setAnswer(Request kind, bool succeeds, int delayFrames = 1);

}  // namespace zel::services
