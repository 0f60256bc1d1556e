/*
 * Stands in for the online game services, with the cloud folder as the server. Signing in and work
 * on saved games, except deletion, pass through request, which settles success at once and answers
 * on a later frame. Achievements and scores skip that path: they are read and written immediately,
 * and writing needs a signed-in player.
 */
#include "platform/services.h"

#include "platform/phone/answers.h"
#include "platform/phone/cloud_folder.h"
#include "platform/phone/list_screen.h"
#include "platform/run.h"

namespace zel::services {
namespace {

constexpr std::string_view achievementsFile = "achievements.txt";
constexpr std::string_view scoresFile = "scores.txt";
constexpr int complete = 100;

struct Client final : System {
    struct Answer {
        bool succeeds = true;
        int delayFrames = 1;
    };

    Configuration configuration;
    bool signedIn = false;
    std::map<Request, Answer> answers;
};

Client& client() {
    return runSystem<Client>();
}

void request(Request kind, Done serve) {
    // A kind that was never set gets the default here: success after one frame.
    const Client::Answer answer = client().answers[kind];
    // Decided at the time of the call, so signing out before the answer arrives does not change
    // it. Signing in is the one request that needs no earlier sign-in.
    const bool isGranted = answer.succeeds && (kind == Request::signIn || isSignedIn());
    answerLater([serve = std::move(serve), isGranted] { serve(isGranted); }, answer.delayFrames);
}

bool storeResolvingConflict(const SavedGame& game, const std::string& bytes) {
    const SavedGame present = cloud::loadGame(game.name).game;
    const bool isConflict = present.revision != game.revision;
    // Say the game was opened at revision 3 and the file is now at 4. If the file has more played
    // time it stays, and the caller still hears of success; otherwise, also on a tie, the new game
    // is written as revision 5.
    if (isConflict && present.playedTime > game.playedTime) return true;
    cloud::StoredGame next{game, bytes};
    next.game.revision = present.revision + 1;
    return cloud::storeGame(next);
}

std::optional<std::int64_t> lookUp(std::string_view file, std::string_view id) {
    const cloud::Table table = cloud::loadTable(file);
    const auto found = table.find(id);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

void record(std::string_view file, std::string_view id, std::int64_t value) {
    // Signed out, or with an empty identifier, the value is dropped without a word.
    if (!isSignedIn() || id.empty()) return;
    cloud::Table table = cloud::loadTable(file);
    table[std::string(id)] = value;
    cloud::storeTable(file, table);
}

std::string timeText(std::int64_t milliseconds) {
    // 83,456 ms gives 01:23.456. Minutes are not wrapped into hours, so one hour reads 60:00.000.
    return fmt::format("{:02}:{:02}.{:03}", milliseconds / 60'000, milliseconds / 1000 % 60, milliseconds % 1000);
}

}  // namespace

void configure(Configuration configuration) {
    client().configuration = std::move(configuration);
}

bool isSignedIn() {
    return client().signedIn;
}

void signIn(Done done) {
    // A refused attempt also ends an earlier sign-in.
    request(Request::signIn, [done](bool isGranted) { done(client().signedIn = isGranted); });
}

void signOut() {
    client().signedIn = false;
}

void openSavedGame(std::string name, std::function<void(bool, const SavedGame&)> done) {
    request(Request::open,
            [=](bool isGranted) { done(isGranted, isGranted ? cloud::loadGame(name).game : SavedGame{}); });
}

void readSavedGame(const SavedGame& game, std::function<void(bool, const std::string&)> done) {
    // The capture copies the game, because the caller's reference may be gone by the time of the
    // answer.
    request(Request::read, [=](bool isGranted) { done(isGranted, isGranted ? cloud::loadGame(game.name).bytes : ""); });
}

void writeSavedGame(const SavedGame& game, std::string bytes, Done done) {
    request(Request::write, [=](bool isGranted) { done(isGranted && storeResolvingConflict(game, bytes)); });
}

void deleteSavedGame(const SavedGame& game) {
    if (isSignedIn()) cloud::removeGame(game.name);
}

void reportAchievement(std::string_view id, int percent) {
    // Progress can only rise, and is stored as 100 at most.
    if (percent > achievementPercent(id)) record(achievementsFile, id, std::min(percent, complete));
}

void incrementAchievement(std::string_view id, int steps) {
    // Steps are capped before the sum, so a huge number cannot overflow: 40 plus 1,000 steps
    // becomes 140, then 100.
    reportAchievement(id, achievementPercent(id) + std::min(steps, complete));
}

void reportScore(std::string_view leaderboard, std::int64_t score) {
    const std::optional<std::int64_t> best = bestScore(leaderboard);
    // Lower is better, as the scores are times in milliseconds.
    if (!best || score < *best) record(scoresFile, leaderboard, score);
}

int achievementPercent(std::string_view id) {
    // Clamped while still 64 bits wide, so that a large stored value cannot wrap when narrowed.
    return static_cast<int>(std::clamp<std::int64_t>(lookUp(achievementsFile, id).value_or(0), 0, complete));
}

std::optional<std::int64_t> bestScore(std::string_view leaderboard) {
    return lookUp(scoresFile, leaderboard);
}

void showAchievements() {
    std::vector<ListRow> rows;
    for (const Listing& each : client().configuration.achievements) {
        const int percent = achievementPercent(each.id);
        const std::string progress = percent > 0 ? fmt::format("{}%", percent) : "";
        rows.push_back({each.title, each.description, percent == complete ? "EARNED" : progress, percent == complete});
    }
    showListScreen("ACHIEVEMENTS", rows);
}

void showLeaderboards() {
    std::vector<ListRow> rows;
    for (const Listing& each : client().configuration.leaderboards) {
        const std::optional<std::int64_t> best = bestScore(each.id);
        rows.push_back({each.title, each.description, best ? timeText(*best) : "--:--", best.has_value()});
    }
    showListScreen("LEADERBOARDS", rows);
}

void setAnswer(Request kind, bool succeeds, int delayFrames) {
    // Requests already waiting keep the answer they were given.
    client().answers[kind] = {succeeds, delayFrames};
}

}  // namespace zel::services
