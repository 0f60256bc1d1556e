#pragma once

#include <climits>
#include <string>
#include <string_view>

/// Every key of the settings store that the game uses, with its default and what it may hold. Anything else is
/// logged and reads as the default, and a cloud record that carries it is refused.
namespace zel::keys {

/// The most money, life or ammunition that there can be.
constexpr int largestAmount = 999'999'999;

/// The sum, held within 32 bits.
int saturatingSum(int a, long long b);

/// Where the name is only a prefix, `suffix` completes it.
struct IntKey {
    std::string_view name;
    int fallback = 0;
    int least = INT_MIN;
    int most = INT_MAX;

    bool accepts(int value) const { return value >= least && value <= most; }
    int get(std::string_view suffix = "") const;
    void set(int value, std::string_view suffix = "") const;
    void add(int amount) const { set(saturatingSum(get(), amount)); }
};

/// A time in seconds.
struct FloatKey {
    std::string_view name;
    float fallback = 0;

    static bool accepts(float value);
    float get(std::string_view suffix = "") const;
    void set(float value, std::string_view suffix = "") const;
};

struct TextKey {
    /// Of damaged `words`, only the wrong letters are replaced, so a loadout keeps its other items.
    enum class Form { words, stamp, span };

    std::string_view name;
    std::string_view fallback;
    Form form = Form::words;

    bool accepts(std::string_view value) const;
    std::string get(std::string_view suffix = "") const;
    void set(std::string_view value, std::string_view suffix = "") const;
};

constexpr IntKey amount(std::string_view name, int fallback = 0, int least = 0) {
    return {name, fallback, least, largestAmount};
}

// Stamps and options.
constexpr TextKey timeSaved{"TimeSaved", "01/01/0001 00:00:00", TextKey::Form::stamp};
constexpr TextKey totalPlaytime{"TotalPlaytime", "00:00:00", TextKey::Form::span};
constexpr IntKey music{"MusicSet", 1};
constexpr IntKey sound{"SoundSet", 1};
constexpr IntKey adsDisabled{"AdsDisabled_"};
constexpr IntKey autoLoginOnce{"playAutoLoginOnce_"};
constexpr IntKey runSwipeDisplay{"RunSwipeDisplay_"};

// Progress. The suffix is the chapter key, followed by the mission key where there is one.
constexpr IntKey missionUnlocked{.name = "MissionUnlocked_", .least = 0};  // The record parts chapters by "-".
constexpr FloatKey missionClearTime{"MissionClearTime_"};
constexpr IntKey chapterCompleted{"ChapterCompleted_"};
constexpr TextKey lastSelectedMission{"LastSelectedMission", "Training_1"};

// Loadout. The suffix is the armour kind.
constexpr IntKey baseArmor{.name = "BaseArmor", .least = 0, .most = 3};
constexpr TextKey armorItems{
    "ArmorItems_", "zero-empty-empty-empty-empty-empty-empty-empty-empty-empty-empty-empty-empty-empty-empty-empty"};

// Money, life and stocks.
constexpr IntKey overallZadeDirudo{.name = "OverallZadeDirudo", .fallback = 3000, .least = 0};
constexpr IntKey totalZadeDirudo = amount("TotalZadeDirudo", 3000);
constexpr IntKey lastFreeCreditTime{"LastFreeCreditTime"};
constexpr IntKey remainingLife = amount("PlayerRemainingLife", 500, 1);
constexpr IntKey maxLife = amount("PlayerMaxLife", 500, 1);
constexpr IntKey regenStartTime{"RegenStartTime"};
constexpr IntKey remainingBattery = amount("PlayerRemainingBattery", 500, 1);
constexpr IntKey maxBattery = amount("PlayerMaxBattery", 500, 1);
constexpr IntKey battRegenStartTime{"BattRegenStartTime"};
constexpr IntKey bombs = amount("TotalBombs");
constexpr IntKey gun1Ammo = amount("GUN1_TotalAmmo");
constexpr IntKey gun1TranqAmmo = amount("GUN1_Tranq_TotalAmmo");
constexpr IntKey gun2Ammo = amount("GUN2_TotalAmmo");
constexpr IntKey gun3Ammo = amount("GUN3_TotalAmmo");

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
