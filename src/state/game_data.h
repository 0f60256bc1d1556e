#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"
#include "state/gear_setting.h"
#include "state/save/keys.h"
#include "state/save/time_text.h"

namespace zel {

/// Everything that is kept about the player between runs, and the state that all scenes share.
/// A setter writes to the settings store at once; the next commit makes it durable.
class GameDataScript {
public:
    static void describe(Statics& statics);

    static inline const std::string defaultMissionString{keys::lastSelectedMission.fallback};
    static inline const std::string defaultArmorItems{keys::armorItems.fallback};
    static inline const std::string cloudDataFileName = "Zelmarin.sav";

    // The state of this run.

    static inline bool isBuildForSlideMeStore = false;  ///< Skips the automatic sign-in.
    static inline bool isGamePaused = false;
    static inline bool isPlayerDiscovered = false;
    static inline bool isEndGame = false;  ///< The mission is over, won or lost.
    static inline bool isScreenControlsOff = false;
    static inline bool isHardwareKeysEnabled = false;  ///< `KeyControls` offers this under its own name.
    static inline bool isSoundOn = true;
    static inline bool isMusicOn = true;
    static inline std::string selectedChapterString = "Training";
    static inline std::string selectedMissionString = "Training_1";
    static inline std::string savedCurrentMissionScene;  ///< Where the controller set-up returns to.
    static inline bool isBackButton = false;             ///< `SquareBackButton` offers this under its own name.
    static inline Ref<Object> mainPlayer;                ///< The character, or the suit while it is piloted.
    static inline time::LocalTime saveTime = earliestTime;

    // The gear slots exist for the whole run, so nothing has to create them.
    static inline GearSetting gunSetting;
    static inline GearSetting gun1bulletSetting;
    static inline GearSetting gun2bulletSetting;
    static inline GearSetting gun3bulletSetting;
    static inline GearSetting armorSetting;
    static inline GearSetting gearSetting;
    static inline int gearRemainingBomb = 0;
    static inline int selectedArmorIndex = 0;
    static inline int selectedAvailableSlot = 0;
    static inline std::vector<std::string> selected_SlotItemsList = {
        "zero",  "empty", "empty", "empty", "empty", "empty", "empty", "empty",
        "empty", "empty", "empty", "empty", "empty", "empty", "empty", "empty"};

    // Saving and clocks.

    /// Stamps the save and play time, flushes the store, and uploads it when signed in.
    static void SavePlayerPrefsCommit();
    static void SavePlayerPrefs() { log::info("SavePlayerPrefs Unnecessary Call"); }
    /// Restarts the play-time clock from the stored total.
    static void InitPlayStats();
    static PlayTime totalPlayingTime();
    static void setSavedTimeStamp(time::LocalTime stamp);
    static time::LocalTime getSavedTimeStamp();
    static void setTotalPlaytime(PlayTime span);
    static PlayTime getSavedTotalPlaytime();
    /// The clock of life and battery regeneration. It is not a count of seconds, and it can run backwards.
    static int getCurrentTimeSec();
    /// The whole store as the cloud record.
    static std::string GetAllPrefsData();
    /// Writes a cloud record into the store. A bad one is logged, changes nothing and returns false.
    static bool ParseCloudData(std::string_view record);

    // Options.

    static bool GetMusic() { return isMusicOn = keys::music.get() == 1; }
    static void SetMusic(bool on) { keys::music.set(isMusicOn = on); }
    static bool GetSound() { return isSoundOn = keys::sound.get() == 1; }
    static void SetSound(bool on) { keys::sound.set(isSoundOn = on); }
    static bool getNoAdsFlag() { return keys::adsDisabled.get() == 1; }
    static void resetNoAdsFlag() { keys::adsDisabled.set(0); }
    static bool getGplayAutoLoginOnceFlag() { return keys::autoLoginOnce.get() == 1; }
    static void setGplayAutoLoginOnceFlag() { keys::autoLoginOnce.set(1); }
    static bool getRunSwipeDisplay() { return keys::runSwipeDisplay.get() == 1; }
    static void setRunSwipeDisplay() { keys::runSwipeDisplay.set(1); }

    // Missions.

    static void setUnlockMission(std::string_view chapter, std::string_view mission);
    static bool getLockedMission(std::string_view chapter, std::string_view mission);
    /// 0 for a mission that was never won.
    static float getMissionClearTime(std::string_view chapter, std::string_view mission);
    /// Stores the time for the selected mission if it is the best so far, and says whether it was.
    static bool setMissionClearTime(float newTime);
    static void setMissionClearTimeDebug(float newTime);
    static void setLastSelectedMission(std::string_view chapter, std::string_view mission);
    static std::string getLastSelectedMission() { return keys::lastSelectedMission.get(); }
    static void setChapterCompleted(std::string_view chapter) { keys::chapterCompleted.set(1, chapter); }
    static float getChapterTotalTime(std::string_view chapter, int totalMissions);
    static bool IsLastMissionCompleted(std::string_view chapter, int lastMissionNum);
    /// The selected mission as a title: "TRAINING 03".
    static std::string getMissionString();
    static std::string getTimerString(float timerSec) { return timerText(timerSec); }
    /// Training 1 to 3 are played unarmed, and skip the character scene.
    static bool isUnarmedTrainingSelected();
    static void loadMission();
    static void loadMission(int missionNum);
    static void gamePause();
    static void gamePlay();
    /// Called by whoever spots the player.
    static void DisableHidingShadows();
    static float getScaleForGreenLevel(float percentX) { return std::abs(percentX) / 100 * 28; }
    static std::string getCurrentCodeName() { return "ASSASSIN"; }

    // Loadout.

    static int getSelectedBaseArmor() { return selectedArmorIndex = keys::baseArmor.get(); }
    static void setSelectedBaseArmor(int value) { keys::baseArmor.set(selectedArmorIndex = value); }
    /// Slot words joined by "-". The unarmed training missions read the default, and store nothing.
    static std::string getArmorItems(int indexArmor);
    static void setArmorItems(int indexArmor, const std::vector<std::string>& items);
    static std::string getArmorName(int index);
    static int getTotalArmor(int armor);
    /// Sets the gear slots from the selected armour's items. Returns the gun, or 0 for none.
    static int setBaseWeapon();

    // ZadeDirudo.

    static int getRemainingZadeDirudo() { return keys::totalZadeDirudo.get(); }
    static int getOverallZadeDirudo() { return keys::overallZadeDirudo.get(); }
    static void addOverallZadeDirudo(int value) { keys::overallZadeDirudo.add(value); }
    static bool creditZadeDirudo(int value);
    /// With too little, takes nothing and returns false.
    static bool debitZadeDirudo(int value);
    static int getLastFreeCreditTime() { return keys::lastFreeCreditTime.get(); }
    static void setLastFreeCreditTime(int timeSec) { keys::lastFreeCreditTime.set(timeSec); }
    static bool getFreeTPAcquired(std::string_view name) { return keys::freeOfferTaken.get(name) != 0; }
    static void setFreeTPAcquired(std::string_view name, int setting = 1) { keys::freeOfferTaken.set(setting, name); }

    // Life and battery.

    static int getRemainingLife() { return keys::remainingLife.get(); }
    static void setRemainingLife(int value) { keys::remainingLife.set(std::max(value, 1)); }
    static void addRemainingLife(int value) { keys::remainingLife.add(std::min(value, getMaxLife())); }
    static int getMaxLife() { return keys::maxLife.get(); }
    static void setMaxLife(int value) { keys::maxLife.set(value); }
    static int getRegenStartTime() { return keys::regenStartTime.get(); }
    static void setRegenStartTime(int timeSec) { keys::regenStartTime.set(timeSec); }
    static int getRemainingBattery() { return keys::remainingBattery.get(); }
    static void setRemainingBattery(int value) { keys::remainingBattery.set(std::max(value, 1)); }
    static int getmaxBattery() { return keys::maxBattery.get(); }
    static void setMaxBattery(int value) { keys::maxBattery.set(std::min(value, getmaxBattery())); }
    static int getBattRegenStartTime() { return keys::battRegenStartTime.get(); }
    static void setBattRegenStartTime(int timeSec) { keys::battRegenStartTime.set(timeSec); }

    // Stocks.

    static int getTotalBombs() { return keys::bombs.get(); }
    static void setTotalBombs(int value) { keys::bombs.set(value); }
    static void addTotalBombs(int value) { keys::bombs.add(value); }
    static int getGUN1_TotalAmmo() { return keys::gun1Ammo.get(); }
    static void setGUN1_TotalAmmo(int value) { keys::gun1Ammo.set(value); }
    static void addGUN1_TotalAmmo(int value) { keys::gun1Ammo.add(value); }
    static int getGUN1_Tranq_TotalAmmo() { return keys::gun1TranqAmmo.get(); }
    static void setGUN1_Tranq_TotalAmmo(int value) { keys::gun1TranqAmmo.set(value); }
    static void addGUN1_Tranq_TotalAmmo(int value) { keys::gun1TranqAmmo.add(value); }
    static int getGUN2_TotalAmmo() { return keys::gun2Ammo.get(); }
    static void setGUN2_TotalAmmo(int value) { keys::gun2Ammo.set(value); }
    static void addGUN2_TotalAmmo(int value) { keys::gun2Ammo.add(value); }
    static int getGUN3_TotalAmmo() { return keys::gun3Ammo.get(); }
    static void setGUN3_TotalAmmo(int value) { keys::gun3Ammo.set(value); }
    static void addGUN3_TotalAmmo(int value) { keys::gun3Ammo.add(value); }

    // Upgrades, numbered from 1.

    static bool getUnlockedGun1Addons(int n) { return keys::gun1Addons.get(std::to_string(n)) != 0; }
    static void setUnlockedGun1Addons(int n) { keys::gun1Addons.set(1, std::to_string(n)); }
    static bool getUnlockedGun2Addons(int n) { return keys::gun2Addons.get(std::to_string(n)) != 0; }
    static void setUnlockedGun2Addons(int n) { keys::gun2Addons.set(1, std::to_string(n)); }
    static bool getUnlockedGun3Addons(int n) { return keys::gun3Addons.get(std::to_string(n)) != 0; }
    static void setUnlockedGun3Addons(int n) { keys::gun3Addons.set(1, std::to_string(n)); }
    static bool getUnlockedBomb(int n) { return keys::bombUpgrades.get(std::to_string(n)) != 0; }
    static void setUnlockedBomb(int n) { keys::bombUpgrades.set(1, std::to_string(n)); }
    static bool getUnlockedArmor(int n) { return keys::armorUpgrades.get(std::to_string(n)) != 0; }
    static void setUnlockArmor(int n) { keys::armorUpgrades.set(1, std::to_string(n)); }
    static bool getUnlockedSpecialGear(int n) { return keys::specialGear.get(std::to_string(n)) != 0; }
    static void setUnlockedSpecialGear(int n) { keys::specialGear.set(1, std::to_string(n)); }

    // Statistics and achievements.

    static int getEnemyAgenSleep() { return keys::enemyAgentSleep.get(); }
    static void addEnemyAgenSleep(int n) { keys::enemyAgentSleep.add(n); }
    static int getEnemyAgenKills() { return keys::enemyAgentKills.get(); }
    static void addEnemyAgenKills(int n) { keys::enemyAgentKills.add(n); }
    static int getMonsterKills() { return keys::monsterKills.get(); }
    static void addMonsterKills(int n) { keys::monsterKills.add(n); }
    static int getExplosivesBlown() { return keys::explosivesBlown.get(); }
    static void addExplosivesBlown(int n) { keys::explosivesBlown.add(n); }
    static int getNumOfMeleeStuns() { return keys::meleeStuns.get(); }
    static void addNumOfMeleeStuns(int n) { keys::meleeStuns.add(n); }
    static int getNumOfTranqShots() { return keys::tranqShots.get(); }
    static void addNumOfTranqShots(int n) { keys::tranqShots.add(n); }
    static int getNumOfEnemyKills() { return keys::enemyKills.get(); }
    static void addNumOfEnemyKills(int n) { keys::enemyKills.add(n); }
    static int getNumOfZombieKills() { return keys::zombieKills.get(); }
    static void addNumOfZombieKills(int n) { keys::zombieKills.add(n); }
    static int getNumOfBombsPlanted() { return keys::bombsPlanted.get(); }
    static void addNumOfBombsPlanted(int n) { keys::bombsPlanted.add(n); }
    static int getNumOfEMPHits() { return keys::empHits.get(); }
    static void addNumOfEMPHits(int n) { keys::empHits.add(n); }
    static int getNumOfPlayerDeaths() { return keys::playerDeaths.get(); }
    static void addNumOfPlayerDeaths() { keys::playerDeaths.add(1); }
    static bool getAchievementUnlocked(std::string_view id) { return keys::achievementUnlocked.get(id) != 0; }
    static void setAchievementUnlocked(std::string_view id) { keys::achievementUnlocked.set(1, id); }

private:
    static inline PlayTime savedTotalPlayTime{0};
    static inline time::LocalTime gameLoadedTime = earliestTime;
};

}  // namespace zel
