/*
 * Pairs each achievement with a reward and a test, and pays for those newly earned. The tests read
 * stored progress, not the tally of the running mission, so a mission's counts matter here only
 * once they have been saved. CheckAchievements walks the table in order, and the unlocked flag it
 * stores for an entry keeps that reward from being paid twice.
 */
#include "state/mission/achievements.h"

#include "state/game_data.h"
#include "state/mission/mission_monitor.h"
#include "state/services/game_manager.h"

namespace zel {
namespace {

using namespace GameIds::Achievements;
using Game = GameDataScript;

// The key and the goal are template arguments, so each instance is a plain function that fits the
// isEarned pointer. A lambda fits it too, as long as it captures nothing.
template <const keys::IntKey& counter, int goal>
bool reaches() {
    return counter.get() >= goal;
}

const Achievement achievements[]{
    {ShadowFist, "Shadow Fist", "Stun 10 enemies by hand", 1000, reaches<keys::meleeStuns, 10>},
    {SleepParalysis, "Sleep Paralysis", "Leave 10 enemies asleep", 1000, reaches<keys::tranqShots, 10>},
    {Merciless, "Merciless", "Kill 20 enemies", 2000, reaches<keys::enemyKills, 20>},
    {UndeadDead, "Undead Dead", "Kill 20 monsters", 2000, reaches<keys::zombieKills, 20>},
    {RichDud, "Rich Dud", "Earn 1,000,000 ZadeDirudo", 5000, reaches<keys::overallZadeDirudo, 1'000'000>},
    {Bomberman, "Bomberman", "Plant 20 bombs", 3000, reaches<keys::bombsPlanted, 20>},
    {CompleteSoldier, "Complete Soldier", "Own the enemy locator", 3000,
     [] { return Game::getUnlockedSpecialGear(3); }},
    {Electrocute, "Electrocute", "Land 100 EMP hits", 3000, reaches<keys::empHits, 100>},
    {Transparent, "Transparent", "Own the Stealth Camo", 5000, [] { return Game::getUnlockedArmor(3); }},
    {Forcefield, "Forcefield", "Own the Battle Armor", 5000, [] { return Game::getUnlockedArmor(2); }},
    {IronFist, "Iron Fist", "Stun 100 enemies by hand", 10000, reaches<keys::meleeStuns, 100>},
    {Insomniac, "Insomniac", "Leave 500 enemies asleep", 10000, reaches<keys::tranqShots, 500>},
    {TheGambler, "The Gambler", "Win Training 13", 5000,
     [] { return Game::getMissionClearTime("Training", "Training_13") > 0; }},
};

}  // namespace

std::span<const Achievement> allAchievements() {
    return achievements;
}

int MissionMonitor::CheckAchievements() {
    int rewards = 0;
    for (const Achievement& achievement : achievements) {
        const std::string id = achievement.id.value();
        // The test stays true once a counter has passed its goal, so the stored flag has to stop
        // the second payment. With 100 stuns by hand and neither entry unlocked, Shadow Fist and
        // Iron Fist pay in the same call, 1000 + 10000 = 11000.
        if (!achievement.isEarned() || Game::getAchievementUnlocked(id)) continue;
        GameManager::Instance().UnlockAchievement(id);
        Game::setAchievementUnlocked(id);
        Game::creditZadeDirudo(achievement.reward);
        rewards += achievement.reward;
    }
    return rewards;
}

}  // namespace zel
