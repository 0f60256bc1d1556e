/*
 * Writes the outcome of a mission to the stored game data. savePlayerStats overwrites the stocks,
 * life and charge with what is left, adds the mission's counts to the lifetime statistics, records
 * the clear time of a completed mission, and commits last. It should run once per mission, because
 * a second run would add the same counts again. The player's object must still exist, as its life
 * and battery are read without a check.
 */
#include "state/game_data.h"
#include "state/mission/mission_monitor.h"

namespace zel {
namespace {

using Game = GameDataScript;

void saveStocks() {
    Game::setGUN1_TotalAmmo(Game::gun1bulletSetting.remainingBullets);
    Game::setGUN1_Tranq_TotalAmmo(Game::gun1bulletSetting.remainingTranq);
    Game::setGUN2_TotalAmmo(Game::gun2bulletSetting.remainingBullets);
    Game::setGUN3_TotalAmmo(Game::gun3bulletSetting.remainingBullets);
    Game::setTotalBombs(Game::gearRemainingBomb);
}

// Recovery is timed from now only for what is below its maximum. The caller cuts fractions off, so
// with a maximum of 500 a life of 499.6 arrives as 499 and starts the clock.
void saveCondition(int life, int charge) {
    Game::setRemainingLife(life);
    Game::setRemainingBattery(charge);
    if (life < Game::getMaxLife()) Game::setRegenStartTime(Game::getCurrentTimeSec());
    if (charge < Game::getmaxBattery()) Game::setBattRegenStartTime(Game::getCurrentTimeSec());
}

void saveStatistics() {
    // These three totals are overwritten from the counts of fallen characters, so the tally shows
    // them up to date only after this step.
    tally.playerTotalTranq = tally.enemySleepingCount;
    tally.playerTotalEnemyKills = tally.enemyDeadCount;
    tally.playerTotalZombieKills = tally.monsterDeadCount;
    Game::addNumOfMeleeStuns(tally.playerMeleeSleepHits);
    Game::addNumOfTranqShots(tally.playerTotalTranq);
    Game::addNumOfEnemyKills(tally.playerTotalEnemyKills);
    Game::addNumOfZombieKills(tally.playerTotalZombieKills);
    Game::addNumOfBombsPlanted(tally.playerBombPlanted);
    Game::addNumOfEMPHits(tally.playerEMPHits);
}

}  // namespace

void MissionMonitor::savePlayerStats(bool isMissionComplete) {
    saveStocks();
    saveCondition(getPlayerRemainingLife(), static_cast<int>(Game::mainPlayer->get<Battery>()->chargeLeft()));
    saveStatistics();
    if (isMissionComplete) {
        isNewBestTime = Game::setMissionClearTime(elapsedTime);
        log::info("Elapsed Time {}", elapsedTime);
    }
    Game::SavePlayerPrefsCommit();
}

int MissionMonitor::getPlayerRemainingLife() const {
    return static_cast<int>(Game::mainPlayer->get<Vitals>()->lifeLeft());
}

int MissionMonitor::getPlayerTotalLife() const {
    return static_cast<int>(Game::mainPlayer->get<Vitals>()->lifeTotal());
}

}  // namespace zel
