/*
 * Runs a mission from its start to its closing dialogs. The start clears the shared tally; after
 * that each frame shows the rule's lines, looks for a failure, a death or an extraction, and
 * advances the timer. Both outcomes go through endMission, whose isEndGame flag stops the frame
 * work, so that only one outcome is reached. What follows runs from delayed calls: the HUD goes
 * after 1 second, and the fail dialog opens after 4 or the result dialog after 3. The save of a
 * won mission is made when the result dialog opens.
 */
#include "state/mission/mission_monitor.h"

#include "state/dialogs/pop.h"
#include "state/game_data.h"
#include "state/services/game_ads.h"
#include "state/sound/mission_music.h"

namespace zel {
namespace {

constexpr float uncountedSeconds = 1.3f;
constexpr float hudOffDelay = 1;
constexpr float failDialogDelay = 4;
// Must stay longer than hudOffDelay: ShowResultDialog enables the controls that hideHud has
// disabled, and in the other order they would end up disabled.
constexpr float resultDialogDelay = 3;
constexpr float freezeDelay = 5;  ///< After the result dialog has opened.

// Runs in every frame, so the text is compared before it is set; without that the pop-in would
// start again each time. A line of one character clears the text.
void showLine(Text& line, const std::string& wanted) {
    if (letterCount(wanted) < 2) {
        line.text.clear();
    } else if (line.text != wanted) {
        line.text = wanted;
        popIn(line.object());
    }
}

// A scene may lack either set of controls, and the message is then dropped.
void tell(const Ref<Object>& controls, std::string_view message) {
    if (controls) controls->send(message);
}

}  // namespace

void MissionMonitor::describe(Type<MissionMonitor>& type) {
    type.field("extractionPointObj", &MissionMonitor::extractionPointObj).required();
    type.field("missionFailedDialog", &MissionMonitor::missionFailedDialog).required();
    type.field("resultDialog", &MissionMonitor::resultDialog).required();
    type.field("missionDescrText", &MissionMonitor::missionDescrText).required();
    type.field("screenControls", &MissionMonitor::screenControls);
    type.field("stopTimer", &MissionMonitor::stopTimer);
    type.state("missionDescriptionString", &MissionMonitor::missionDescriptionString);
    type.state("missionStatString", &MissionMonitor::missionStatString);
    type.state("dialogString", &MissionMonitor::dialogString);
    type.state("timeSecBonusLimit", &MissionMonitor::timeSecBonusLimit);
    type.state("timeBonusTP", &MissionMonitor::timeBonusTP);
    type.state("numOfEnemies", &MissionMonitor::numOfEnemies);
    type.state("numOfExtraEnemies", &MissionMonitor::numOfExtraEnemies);
    type.state("isMissionFail", &MissionMonitor::isMissionFail);
    type.state("needDialogText", &MissionMonitor::needDialogText);
    type.state("elapsedTime", &MissionMonitor::elapsedTime);
    type.state("isFailDialogON", &MissionMonitor::isFailDialogON);
    type.shared("playerTotalSeenCount", playerTotalSeenCount);
    type.shared("playerGunShots", playerGunShots);
    type.shared("playerEMPHits", playerEMPHits);
    type.shared("playerMeleeSleepHits", playerMeleeSleepHits);
    type.shared("playerBombPlanted", playerBombPlanted);
    type.shared("playerTotalTranq", playerTotalTranq);
    type.shared("playerTotalEnemyKills", playerTotalEnemyKills);
    type.shared("playerTotalZombieKills", playerTotalZombieKills);
    type.shared("showChapterCompleteDialog", showChapterCompleteDialog);
    type.shared("isNewBestTime", isNewBestTime);
    type.startOrder(-30);  // The reset would clear what the music and the rule write in their starts.
}

void MissionMonitor::onCreate() {
    gameMusic = scene::find<MusicScript>("GameMusic");
    timerText = scene::find<Text>("/HUDCamera/AnchorTopLeft/TimeText");
    missionStatText = scene::find<Text>("/HUDCamera/AnchorUpperCenter/MissionStatText2");
    dialogText = scene::find<Text>("/HUDCamera/AnchorUpperCenter/DialogText");
    // Kept out of hudParts because the spoken line sits under it, and needDialogText can keep that
    // line on screen.
    upperCenterHud = scene::find("/HUDCamera/AnchorUpperCenter");
    hardControls = scene::find("XGameControls");
    if (!screenControls) screenControls = scene::find("_GAME_STATE");
    for (const char* path : {"/HUDCamera/AnchorMidRight/gearsPanel", "/HUDCamera/AnchorTopLeft",
                             "/HUDCamera/AnchorTopRight", "/HUDCamera/BOMBDEFUSALDialog", "HUDArmorPlayer"}) {
        // Parts that the scene lacks are left out here, so hideHud can use each entry without a
        // check.
        if (const Ref<Object> part = scene::find(path)) hudParts.push_back(part);
    }
}

void MissionMonitor::onStart() {
    GameDataScript::isEndGame = false;
    // Assigned in place, so the references that MissionMonitor and ExtractionPointScript hold into
    // the tally stay bound and see the cleared values.
    tally = {};
    missionStatString.clear();
    missionDescriptionString.clear();
    missionDescrText->text.clear();
    GoogleAdmobAds::HideBannerAd();
}

void MissionMonitor::onFrame() {
    if (GameDataScript::isEndGame) return;
    // A declared failure waits while the player is on another layer. Until then the lines are
    // still shown and a death still ends the mission, but the second check of isMissionFail below
    // holds back both the extraction and the timer.
    if (isMissionFail && isPlayerOnFoot()) return failMission();

    showLine(*missionStatText, missionStatString);
    showLine(*dialogText, dialogString);
    if (hasPlayerDied()) return failMission();
    if (isMissionFail) return;

    // The count falls only in frames where the extraction is already noted, since && stops before
    // it otherwise. Starting from 20, it is found at 0 in the 21st such frame. Until then the
    // timer runs on, and a death or a declared failure still takes precedence.
    if (tally.isExtracted && missionCompleteDelayCount-- == 0) return winMission();
    runTimer();
}

bool MissionMonitor::isPlayerOnFoot() {
    return GameDataScript::mainPlayer && GameDataScript::mainPlayer->layer() == layers::player;
}

bool MissionMonitor::hasPlayerDied() {
    return GameDataScript::mainPlayer.isSet() && GameDataScript::mainPlayer->get<Vitals>()->hasDied();
}

void MissionMonitor::runTimer() {
    if (stopTimer) return;
    // The frame that reaches the threshold is counted in full. With frames of 0.5 seconds, the
    // third brings the delay to 1.5, past 1.3, and the timer starts at 0.5.
    timer_startDelay += time::delta();
    if (timer_startDelay < uncountedSeconds) return;
    elapsedTime += time::delta();
    timerText->text = getTimerString(elapsedTime);
}

void MissionMonitor::endMission() {
    GameDataScript::isEndGame = true;
    DisableGameHud(hudOffDelay);
    disableExtractionPoint();
    GoogleAdmobAds::ShowBannerAd();
}

void MissionMonitor::failMission() {
    endMission();
    // Raised at once, four seconds before the dialog itself appears.
    isFailDialogON = true;
    missionDescrText->text = missionDescriptionString;
    after(failDialogDelay, [this] { ShowFailDialog(); });
}

void MissionMonitor::winMission() {
    endMission();
    after(resultDialogDelay, [this] { ShowResultDialog(); });
    // Sent at the moment of the win, while the statistics and the clear time are saved only when
    // ShowResultDialog runs.
    object().send("MsgUnlockNextStage", 0);
}

void MissionMonitor::enableExtractionPoint() {
    if (!GameDataScript::isEndGame) extractionPointObj->get<ExtractionPointScript>()->enableExtraction(true);
}

// Has no check of isEndGame, unlike its counterpart, because endMission calls it after setting
// that flag.
void MissionMonitor::disableExtractionPoint() {
    extractionPointObj->get<ExtractionPointScript>()->enableExtraction(false);
}

void MissionMonitor::DisableGameHud(float delaySec) {
    after(delaySec, [this] { hideHud(); });
}

void MissionMonitor::hideHud() {
    for (const Ref<Object>& part : hudParts) part->setActive(false);
    // Emptied separately, because its parent stays active when the spoken line is to remain.
    missionStatText->text.clear();
    if (!needDialogText) upperCenterHud->setActive(false);
    GameDataScript::isScreenControlsOff = true;
    tell(screenControls, "hideControls");
    tell(hardControls, "DisableControls");
    tell(hardControls, "HideHudCrosshairs");
}

void MissionMonitor::ShowFailDialog() {
    missionFailedDialog->setActive(true);
    popIn(*missionFailedDialog);
}

void MissionMonitor::ShowResultDialog() {
    resultDialog->setActive(true);  // It fills itself in at its start, and so after the save below.
    gameMusic->playMissionSuccess();
    popIn(*resultDialog);
    // Counted from the opening of the dialog, so the game freezes 3 + 5 = 8 seconds after the win.
    PauseGameAfter(freezeDelay);
    savePlayerStats(true);
    tell(hardControls, "EnableControls");
}

void MissionMonitor::PauseGameAfter(float delaySec) {
    after(delaySec, [] { time::setScale(0); });
}

std::string MissionMonitor::getTimerString(float timerSec) {
    return GameDataScript::getTimerString(timerSec);
}

}  // namespace zel
