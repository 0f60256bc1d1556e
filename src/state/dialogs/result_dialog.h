#pragma once

#include "platform/ui.h"

namespace zel {

class MissionMonitor;

/// Works out, shows and pays the bonuses of a won mission.
class MissionResultDialog final : public Component {
public:
    static void describe(Type<MissionResultDialog>& type);

    Ref<Text> missionNumText;
    Ref<Text> timeBonusText;
    Ref<Text> lifeBonusText;
    Ref<Text> noKillBonusText;
    Ref<Text> stealthBonusText;
    Ref<Text> totalTPtext;
    Sound newRecordMusic;

private:
    void onStart() override;
    /// Returns their sum.
    int showBonuses(const MissionMonitor& monitor);
    void markBestTime();
    void PlaynewRecordMusic();
};

/// Pays the chapter bonus. It waits outside the HUD until the result dialog's button brings it in.
class ChapterCompleteDialog final : public Component {
public:
    static void describe(Type<ChapterCompleteDialog>& type);

    int numOfMissions = 20;
    int BonusZadeDirudo = 3000;
    Ref<Text> bonusTPText;
    Ref<Text> timeCompletedText;

    void UpdateInfo();
};

}  // namespace zel
