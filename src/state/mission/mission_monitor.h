#pragma once

#include "platform/ui.h"
#include "state/mission/extraction_point.h"
#include "state/mission/mission_tally.h"
#include "state/mission/vitals.h"

namespace zel {

class MusicScript;

/// The referee: it runs the timer, decides the end of the mission, opens the dialogs and saves the outcome.
///
/// It reaches the floors above by messages: "MsgUnlockNextStage" to its own object, "hideControls" to `screenControls`,
/// and "DisableControls", "HideHudCrosshairs" and "EnableControls" to "XGameControls".
class MissionMonitor final : public Component {
public:
    static void describe(Type<MissionMonitor>& type);

    static inline int& playerTotalSeenCount = tally.playerTotalSeenCount;
    static inline int& playerGunShots = tally.playerGunShots;
    static inline int& playerEMPHits = tally.playerEMPHits;
    static inline int& playerMeleeSleepHits = tally.playerMeleeSleepHits;
    static inline int& playerBombPlanted = tally.playerBombPlanted;
    static inline int& playerTotalTranq = tally.playerTotalTranq;
    static inline int& playerTotalEnemyKills = tally.playerTotalEnemyKills;
    static inline int& playerTotalZombieKills = tally.playerTotalZombieKills;
    static inline bool& showChapterCompleteDialog = tally.showChapterCompleteDialog;
    static inline bool& isNewBestTime = tally.isNewBestTime;

    // Written by the mission's rule.
    std::string missionDescriptionString;  ///< Shown when the mission fails.
    std::string missionStatString;         ///< The status line; it shows from two characters up.
    std::string dialogString;              ///< A spoken line, shown in the same way.
    float timeSecBonusLimit = 0;
    int timeBonusTP = 0;
    int numOfEnemies = 0;
    int numOfExtraEnemies = 0;
    bool isMissionFail = false;
    bool needDialogText = false;  ///< The spoken line outlasts the rest of the HUD.

    float elapsedTime = 0;
    bool stopTimer = false;

    Ref<Object> extractionPointObj;
    Ref<Object> missionFailedDialog;
    Ref<Object> resultDialog;
    Ref<Object> screenControls;  ///< "_GAME_STATE", unless content names another.
    Ref<Text> missionDescrText;

    /// Does nothing once the mission is over.
    void enableExtractionPoint();
    void disableExtractionPoint();
    void disableAllHUD() { DisableGameHud(0); }
    /// Hides the HUD and the controls after the delay.
    void DisableGameHud(float delaySec);

    void savePlayerStats(bool isMissionComplete);
    int getPlayerRemainingLife() const;
    int getPlayerTotalLife() const;
    /// Pays for each achievement that has newly been earned, and returns the sum.
    static int CheckAchievements();
    static std::string getTimerString(float timerSec);

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    /// Out of the armour suit. A failure that the rule declares waits for that.
    static bool isPlayerOnFoot();
    static bool hasPlayerDied();
    void runTimer();
    void endMission();
    void failMission();
    void winMission();
    void hideHud();
    void ShowFailDialog();
    void ShowResultDialog();
    void PauseGameAfter(float delaySec);

    float timer_startDelay = 0;
    int missionCompleteDelayCount = 20;  ///< Frames between the extraction and the success.
    bool isFailDialogON = false;

    Ref<MusicScript> gameMusic;
    Ref<Text> timerText;
    Ref<Text> missionStatText;
    Ref<Text> dialogText;
    Ref<Object> upperCenterHud;
    Ref<Object> hardControls;
    std::vector<Ref<Object>> hudParts;  ///< What goes when the mission ends.
};

}  // namespace zel
