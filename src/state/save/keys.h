#pragma once

#include <string>
#include <string_view>

/// Every key of the settings store that the game uses, with its default.
namespace zel::keys {

/// The sum, held within 32 bits.
int saturatingSum(int a, long long b);

/// Where the name is only a prefix, `suffix` completes it.
struct IntKey {
    std::string_view name;
    int fallback = 0;

    int get(std::string_view suffix = "") const;
    void set(int value, std::string_view suffix = "") const;
    void add(int amount) const { set(saturatingSum(get(), amount)); }
};

struct FloatKey {
    std::string_view name;
    float fallback = 0;

    float get(std::string_view suffix = "") const;
    void set(float value, std::string_view suffix = "") const;
};

struct TextKey {
    std::string_view name;
    std::string_view fallback;

    std::string get(std::string_view suffix = "") const;
    void set(std::string_view value, std::string_view suffix = "") const;
};

// Stamps and options.
constexpr TextKey timeSaved{"TimeSaved", "01/01/0001 00:00:00"};
constexpr TextKey totalPlaytime{"TotalPlaytime", "00:00:00"};
constexpr IntKey music{"MusicSet", 1};
constexpr IntKey sound{"SoundSet", 1};
constexpr IntKey adsDisabled{"AdsDisabled_"};
constexpr IntKey autoLoginOnce{"playAutoLoginOnce_"};
constexpr IntKey runSwipeDisplay{"RunSwipeDisplay_"};

// Progress. The suffix is the chapter key, followed by the mission key where there is one.
constexpr IntKey missionUnlocked{"MissionUnlocked_"};
constexpr FloatKey missionClearTime{"MissionClearTime_"};
constexpr IntKey chapterCompleted{"ChapterCompleted_"};
constexpr TextKey lastSelectedMission{"LastSelectedMission", "Training_1"};

// Loadout. The suffix is the armour kind.
constexpr IntKey baseArmor{"BaseArmor"};
constexpr TextKey armorItems{
    "ArmorItems_", "zero-empty-empty-empty-empty-empty-empty-empty-empty-empty-empty-empty-empty-empty-empty-empty"};

// Money, life and stocks.
constexpr IntKey overallZadeDirudo{"OverallZadeDirudo", 3000};
constexpr IntKey totalZadeDirudo{"TotalZadeDirudo", 3000};
constexpr IntKey lastFreeCreditTime{"LastFreeCreditTime"};
constexpr IntKey remainingLife{"PlayerRemainingLife", 500};
constexpr IntKey maxLife{"PlayerMaxLife", 500};
constexpr IntKey regenStartTime{"RegenStartTime"};
constexpr IntKey remainingBattery{"PlayerRemainingBattery", 500};
constexpr IntKey maxBattery{"PlayerMaxBattery", 500};
constexpr IntKey battRegenStartTime{"BattRegenStartTime"};
constexpr IntKey bombs{"TotalBombs"};
constexpr IntKey gun1Ammo{"GUN1_TotalAmmo"};
constexpr IntKey gun1TranqAmmo{"GUN1_Tranq_TotalAmmo"};
constexpr IntKey gun2Ammo{"GUN2_TotalAmmo"};
constexpr IntKey gun3Ammo{"GUN3_TotalAmmo"};

// Upgrades. The suffix is the number within the chain, from 1.
constexpr IntKey gun1Addons{"UnlockedGun1Addons_"};
constexpr IntKey gun2Addons{"UnlockedGun2Addons_"};
constexpr IntKey gun3Addons{"UnlockedGun3Addons_"};
constexpr IntKey bombUpgrades{"UnlockedBomb_"};
constexpr IntKey armorUpgrades{"UnlockedArmor_"};
constexpr IntKey specialGear{"UnlockedSpecialGear_"};

// Lifetime statistics.
constexpr IntKey enemyAgentSleep{"EnemyAgentSleep"};
constexpr IntKey enemyAgentKills{"EnemyAgentKills"};
constexpr IntKey monsterKills{"MonsterKills"};
constexpr IntKey explosivesBlown{"ExplosivesBlown"};
constexpr IntKey meleeStuns{"NumOfMeleeStuns"};
constexpr IntKey tranqShots{"NumOfTranqShots"};
constexpr IntKey enemyKills{"NumOfEnemyKills"};
constexpr IntKey zombieKills{"NumOfZombieKills"};
constexpr IntKey bombsPlanted{"NumOfBombsPlanted"};
constexpr IntKey empHits{"TotalEMPHits"};
constexpr IntKey playerDeaths{"NumOfPlayerDeaths"};

// The suffix is the achievement's identifier, or the offer's name.
constexpr IntKey achievementUnlocked{"SetAchievementUnlocked_"};
constexpr IntKey freeOfferTaken{"FreeTPAcquired_"};

}  // namespace zel::keys
