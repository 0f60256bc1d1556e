/*
 * Keeps mission unlocks and best times, builds the mission title, and loads, pauses and resumes
 * missions. Records are stored per chapter and mission, and a clear time of 0 stands for no win,
 * which the best-time test and the last-mission test both rely on. Storing a time works on the
 * selected chapter and mission, so these must be set first.
 */
#include "platform/audio.h"
#include "state/game_data.h"
#include "state/mission_keys.h"
#include "state/text.h"

namespace zel {
namespace {

/// A game of chance, whose time says nothing about the player.
constexpr std::string_view untimedMission = "Training_13";

// Forms the storage key: "Training" and "Training_1" give "TrainingTraining_1". Existing records
// are found only while this form stays the same.
std::string joined(std::string_view chapter, std::string_view mission) {
    return std::string(chapter).append(mission);
}

// Time and sound are restored before the load, because a mission can be left while paused and the
// next scene would start at time scale 0.
void enter(const MissionKeys& mission) {
    time::setScale(1);
    audio::setPaused(false);
    scene::load(mission.sceneName());
}

}  // namespace

void GameDataScript::setUnlockMission(std::string_view chapter, std::string_view mission) {
    keys::missionUnlocked.set(1, joined(chapter, mission));
}

bool GameDataScript::getLockedMission(std::string_view chapter, std::string_view mission) {
    return keys::missionUnlocked.get(joined(chapter, mission)) == 0;
}

float GameDataScript::getMissionClearTime(std::string_view chapter, std::string_view mission) {
    return keys::missionClearTime.get(joined(chapter, mission));
}

bool GameDataScript::setMissionClearTime(float newTime) {
    const float best = getMissionClearTime(selectedChapterString, selectedMissionString);
    log::info("setMissionClearTime {}{} {} prevTime: {}", selectedChapterString, selectedMissionString, newTime, best);
    // A best of 0 means no time yet, so a first win is always stored. An equal time is no record:
    // against 42.5, another 42.5 is refused.
    if (best != 0 && newTime >= best) return false;
    setMissionClearTimeDebug(newTime);
    return true;
}

void GameDataScript::setMissionClearTimeDebug(float newTime) {
    keys::missionClearTime.set(newTime, joined(selectedChapterString, selectedMissionString));
}

void GameDataScript::setLastSelectedMission(std::string_view chapter, std::string_view mission) {
    keys::lastSelectedMission.set(joined(chapter, mission));
}

float GameDataScript::getChapterTotalTime(std::string_view chapter, int totalMissions) {
    float total = 0;
    for (int number = 1; number <= totalMissions; ++number) {
        const std::string mission = MissionKeys::of(chapter, number).mission;
        // A mission without a win adds 0, so the total covers just the missions won so far.
        if (mission != untimedMission) total += getMissionClearTime(chapter, mission);
    }
    return total;
}

bool GameDataScript::IsLastMissionCompleted(std::string_view chapter, int lastMissionNum) {
    return getMissionClearTime(chapter, MissionKeys::of(chapter, lastMissionNum).mission) > 0;
}

std::string GameDataScript::getMissionString() {
    const std::vector<std::string> pieces = splitText(selectedMissionString, '_');
    // An ending that is not a number shows as 00.
    return fmt::format("{} {:02}", inCapitals(pieces.front()), parseInt(pieces.back()).value_or(0));
}

bool GameDataScript::isUnarmedTrainingSelected() {
    const std::string& mission = selectedMissionString;
    return mission == "Training_1" || mission == "Training_2" || mission == "Training_3";
}

void GameDataScript::loadMission() {
    enter({selectedChapterString, selectedMissionString});
}

// Takes the number within "Chapter1" whatever chapter is selected, and leaves the selection as it
// is.
void GameDataScript::loadMission(int missionNum) {
    enter(MissionKeys::of("Chapter1", missionNum));
}

void GameDataScript::gamePause() {
    isGamePaused = true;
    time::setScale(0);
}

void GameDataScript::gamePlay() {
    isGamePaused = false;
    time::setScale(1);
}

// The flag is set only once the shadows are found and switched off. Until then each call searches
// again; afterwards calls return at once.
void GameDataScript::DisableHidingShadows() {
    if (isPlayerDiscovered) return;
    if (const Ref<Object> shadows = scene::find("Shadows")) {
        shadows->setActive(false);
        isPlayerDiscovered = true;
    }
}

}  // namespace zel
