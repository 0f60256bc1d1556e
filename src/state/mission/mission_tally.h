#pragma once

#include "platform/scene.h"

namespace zel {

/// What characters, props and AI count during one mission. The referee resets it when a mission starts.
/// Each owning class offers its counters under its own name, as references:
///
///     static inline int& playerSeenCount = tally.zombieSeenCount;
struct MissionTally {
    static void describe(Statics& statics);

    // MissionMonitor
    int playerTotalSeenCount = 0;
    int playerGunShots = 0;
    int playerEMPHits = 0;
    int playerMeleeSleepHits = 0;
    int playerBombPlanted = 0;
    int playerTotalTranq = 0;
    int playerTotalEnemyKills = 0;
    int playerTotalZombieKills = 0;
    bool showChapterCompleteDialog = false;
    bool isNewBestTime = false;

    // ExtractionPointScript
    bool isExtracted = false;

    // LifeScript
    int enemySleepingCount = 0;
    int enemyDeadCount = 0;
    int monsterDeadCount = 0;
    int civilianSleepingCount = 0;
    int civilianDeadCount = 0;
    int dogSleepingCount = 0;
    int dogDeadCount = 0;
    bool isPlayerOnPursuit = false;

    // MachineLifeScript, C4EBombScript and WayPointOScript
    int enemyTankCount = 0;
    int enemyVehicleCount = 0;
    int gazTankExplosionsCount = 0;
    int totalWaypointReached = 0;

    // The `playerSeenCount` of each family of agents, and the soldier agent's `civilianSeenCount`.
    int soldierSeenCount = 0;
    int civilianSeenCount = 0;
    int zombieSeenCount = 0;
    int fatZombieSeenCount = 0;
    int bigCatSeenCount = 0;
    int demonSeenCount = 0;
};

inline MissionTally tally;

}  // namespace zel
