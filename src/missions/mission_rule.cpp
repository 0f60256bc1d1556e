/*
 * Ties a rule to its row in the mission table and calls the rule's own steps in a fixed order.
 * onCreate() runs prepareReplay() and prepare(), onStart() runs setUp(), and onFrame() runs
 * judge(). The monitor and the music are fetched in onStart(), so setUp() can use them but
 * prepare() cannot.
 */
#include "missions/mission_rule.h"

#include "platform/render.h"
#include "state/game_data.h"

namespace zel {

void MissionRule::onCreate() {
    const auto row = std::ranges::find(allMissions(), type().name, &MissionInfo::ruleName);
    if (row == allMissions().end()) throw Fault("the mission table has no row for this rule");
    mission = &*row;
    // Copies, so that a rule can change them without touching the table. Changes made before
    // onStart() reach the monitor there.
    numOfEnemies = mission->numOfEnemies;
    descriptionStringMain = mission->descriptionStringMain;

    // From here on the whole game addresses this mission, however its scene was reached.
    GameDataScript::selectedChapterString = mission->keys.chapter;
    GameDataScript::selectedMissionString = mission->keys.mission;
    isReplay = GameDataScript::getMissionClearTime(mission->keys.chapter, mission->keys.mission) > 0;
    if (isReplay) prepareReplay();
    prepare();
}

void MissionRule::onStart() {
    missionMonitor = get<MissionMonitor>();
    gameMusic = scene::find<MusicScript>("GameMusic");
    if (mission->exit != ExitAtStart::asInScene) setExitOpen(mission->exit == ExitAtStart::open);

    missionMonitor->missionDescriptionString = descriptionStringMain;
    missionMonitor->timeSecBonusLimit = mission->timeSecBonusLimit;
    missionMonitor->timeBonusTP = mission->timeBonusTP;
    missionMonitor->numOfEnemies = numOfEnemies;
    if (mission->completesChapter && !isReplay) MissionMonitor::showChapterCompleteDialog = true;
    // A row without a value leaves the scene's own fog as it is.
    if (mission->fogDensity) render::setFogDensity(*mission->fogDensity);
    setUp();
}

void MissionRule::onFrame() {
    judge();
    switchMusic();
}

void MissionRule::switchMusic() {
    // Reading the request also clears it, so it is carried out once and not on every frame.
    switch (std::exchange(requestedMusic, Music::unchanged)) {
        case Music::unchanged: return;
        case Music::normal: return gameMusic->setGameMusic(gameMusic->gameNormal);
        case Music::chase: return gameMusic->setChaseMusic();
        case Music::intense: return gameMusic->setGameMusic(gameMusic->gameMusicIntense);
        case Music::fail: return gameMusic->setFailMusic();
    }
}

void MissionRule::MsgUnlockNextStage() {
    for (const MissionKeys& next : mission->unlocks) GameDataScript::setUnlockMission(next.chapter, next.mission);
}

void MissionRule::announce(std::string_view text, float seconds) {
    status(text);
    DisableMissionStat(seconds);
}

void MissionRule::DisableMissionStat(float delay) {
    // Blanks rather than nothing, so that a rule can tell a text that has gone from one that has not come yet.
    after(delay, [this] { status("  "); });
}

// Does not stop the rule: judge() goes on running, so a caller that must do no more has to return.
void MissionRule::fail(std::string_view text) {
    status(text);
    closeExit();
}

void MissionRule::lockDownIf(bool isChased) {
    // False changes nothing, so the end of a chase does not reopen the exit here.
    if (!isChased) return;
    chaseMusic();
    closeExit();
}

void MissionRule::calmDown() {
    normalMusic();
    forgetSightings();
}

void MissionRule::reinforce(Object& extraEnemy) {
    extraEnemy.setActive(true);
    ++numOfEnemies;
}

}  // namespace zel
