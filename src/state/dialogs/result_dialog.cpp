/*
 * Fills in the two end screens and credits what they pay. The result dialog does its work on
 * start: it takes the bonuses from the MissionMonitor and the shared tally, writes the texts,
 * credits the sum and posts the chapter's time if the chapter is finished. The chapter dialog does
 * nothing until UpdateInfo is called, and each call credits its bonus. Both flush the settings
 * after crediting, so that the pay is durable.
 */
#include "state/dialogs/result_dialog.h"

#include "platform/settings.h"
#include "platform/tween.h"
#include "state/game_data.h"
#include "state/mission/bonuses.h"
#include "state/mission/mission_monitor.h"
#include "state/mission_keys.h"
#include "state/services/game_manager.h"
#include "state/sound/mission_music.h"
#include "state/text.h"

namespace zel {
namespace {

constexpr Color bestTimeColor{1, 0.922f, 0.016f, 1};
constexpr float recordFanfareDelay = 1.5f;

std::string payText(int amount) {
    return groupedText(amount) + " TP";
}

// A chapter counts as finished once its last mission has a stored clear time above 0. Winning any
// mission of a finished chapter again posts the total anew, made from the best times stored by
// then.
void postFinishedChapter(const std::string& chapter) {
    if (!GameDataScript::IsLastMissionCompleted(chapter, missionsPerChapter)) return;
    GameDataScript::setChapterCompleted(chapter);
    GameManager::Instance().PostToLeaderboard(chapter,
                                              GameDataScript::getChapterTotalTime(chapter, missionsPerChapter));
}

}  // namespace

// The texts are required because the code writes to them without a check.
void MissionResultDialog::describe(Type<MissionResultDialog>& type) {
    type.field("missionNumText", &MissionResultDialog::missionNumText).required();
    type.field("timeBonusText", &MissionResultDialog::timeBonusText).required();
    type.field("lifeBonusText", &MissionResultDialog::lifeBonusText).required();
    type.field("noKillBonusText", &MissionResultDialog::noKillBonusText).required();
    type.field("stealthBonusText", &MissionResultDialog::stealthBonusText).required();
    type.field("totalTPtext", &MissionResultDialog::totalTPtext).required();
    type.field("newRecordMusic", &MissionResultDialog::newRecordMusic);
}

void MissionResultDialog::onStart() {
    missionNumText->text = GameDataScript::getMissionString();
    const int bonuses = showBonuses(*scene::find<MissionMonitor>("MissionMonitor"));
    // Must follow showBonuses, which assigns the whole time text and would wipe out the prefix
    // added here.
    if (MissionMonitor::isNewBestTime) markBestTime();

    const int rewards = MissionMonitor::CheckAchievements();
    // With bonuses of 500 and rewards of 200 this reads "500 + 200(ACHV)", and without rewards
    // "500  TP". The rewards are only displayed here; the credit below covers the bonuses alone.
    totalTPtext->text = groupedText(bonuses) + (rewards > 0 ? fmt::format(" + {}(ACHV)", rewards) : "  TP");
    GameDataScript::creditZadeDirudo(bonuses);
    postFinishedChapter(GameDataScript::selectedChapterString);
    settings::flush();  // The mission's commit came before the pay.
}

int MissionResultDialog::showBonuses(const MissionMonitor& monitor) {
    const int lifeLeft = monitor.getPlayerRemainingLife();
    const int speed = bonus::forTime(monitor.elapsedTime, monitor.timeSecBonusLimit, monitor.timeBonusTP);
    const int life = bonus::forLife(lifeLeft, monitor.getPlayerTotalLife());
    // Kills and sightings are scored by the same rule, each against the mission's number of
    // enemies.
    const int noKill = bonus::forRestraint(tally.enemyDeadCount, monitor.numOfEnemies);
    const int stealth = bonus::forRestraint(tally.playerTotalSeenCount, monitor.numOfEnemies);

    timeBonusText->text = fmt::format("({})  {}", timerText(monitor.elapsedTime), payText(speed));
    lifeBonusText->text = fmt::format("({})  {}", lifeLeft, payText(life));
    noKillBonusText->text = payText(noKill);
    stealthBonusText->text = payText(stealth);
    return speed + life + noKill + stealth;
}

void MissionResultDialog::markBestTime() {
    timeBonusText->color = bestTimeColor;
    timeBonusText->text.insert(0, "(BEST TIME) ");
    after(recordFanfareDelay, [this] { PlaynewRecordMusic(); });
}

// Enlarges the time line to 1.3 at once, then lets it bounce back to 1 over 0.7 seconds, whatever
// the time scale is.
void MissionResultDialog::PlaynewRecordMusic() {
    scene::find<MusicScript>("GameMusic")->playOneShot(newRecordMusic);
    timeBonusText->object().setLocalScale({1.3f, 1.3f, 1});
    tween::scaleTo(timeBonusText->object(), {.x = 1, .y = 1},
                   {.time = 0.7f, .ease = Ease::easeInOutBounce, .isLocal = true, .ignoreTimeScale = true});
}

void ChapterCompleteDialog::describe(Type<ChapterCompleteDialog>& type) {
    type.field("numOfMissions", &ChapterCompleteDialog::numOfMissions);
    type.field("BonusZadeDirudo", &ChapterCompleteDialog::BonusZadeDirudo);
    type.field("bonusTPText", &ChapterCompleteDialog::bonusTPText).required();
    type.field("timeCompletedText", &ChapterCompleteDialog::timeCompletedText).required();
}

void ChapterCompleteDialog::UpdateInfo() {
    const std::string& chapter = GameDataScript::selectedChapterString;
    const float total = GameDataScript::getChapterTotalTime(chapter, numOfMissions);
    timeCompletedText->text = "TOTAL TIME: " + timerText(total);
    bonusTPText->text = fmt::format("{}TP", BonusZadeDirudo);
    GameDataScript::creditZadeDirudo(BonusZadeDirudo);
    settings::flush();

    const Ref<MusicScript> music = scene::find<MusicScript>("GameMusic");
    music->playOneShot(music->gameMusicPuzzle);
    // Only a total over the full chapter length is posted. A dialog set up with another number of
    // missions still shows its total and pays.
    if (numOfMissions == missionsPerChapter) GameManager::Instance().PostToLeaderboard(chapter, total);
}

}  // namespace zel
