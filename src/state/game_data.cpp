/*
 * Registers the shared state by name, and implements saving, the play-time clock and the
 * ZadeDirudo balance. A commit writes the time stamp and play time to the store, flushes it, and
 * then turns to GameManager for the cloud record. Play time is the stored total plus the
 * wall-clock time since InitPlayStats, which totalPlayingTime runs itself if the clock has not
 * been started.
 */
#include "state/game_data.h"

#include "platform/settings.h"
#include "state/services/game_manager.h"

namespace zel {
namespace {

// Registers a slot's fields under dotted names, such as "gunSetting.isOn".
void describeSlot(Statics& statics, const std::string& name, GearSetting& slot) {
    statics.shared(name + ".isOn", slot.isOn);
    statics.shared(name + ".remainingBullets", slot.remainingBullets);
    statics.shared(name + ".remainingTranq", slot.remainingTranq);
    statics.shared(name + ".selectedState", slot.selectedState);
}

}  // namespace

void GameDataScript::describe(Statics& statics) {
    statics.shared("isBuildForSlideMeStore", isBuildForSlideMeStore);
    statics.shared("isGamePaused", isGamePaused);
    statics.shared("isPlayerDiscovered", isPlayerDiscovered);
    statics.shared("isEndGame", isEndGame);
    statics.shared("isScreenControlsOff", isScreenControlsOff);
    statics.shared("isHardwareKeysEnabled", isHardwareKeysEnabled);
    statics.shared("isSoundOn", isSoundOn);
    statics.shared("isMusicOn", isMusicOn);
    statics.shared("selectedChapterString", selectedChapterString);
    statics.shared("selectedMissionString", selectedMissionString);
    statics.shared("savedCurrentMissionScene", savedCurrentMissionScene);
    statics.shared("mainPlayer", mainPlayer);
    statics.shared("saveTime", saveTime);
    statics.shared("gearRemainingBomb", gearRemainingBomb);
    statics.shared("selectedArmorIndex", selectedArmorIndex);
    statics.shared("selectedAvailableSlot", selectedAvailableSlot);
    statics.shared("selected_SlotItemsList", selected_SlotItemsList);
    statics.shared("savedTotalPlayTime", savedTotalPlayTime);
    statics.shared("gameLoadedTime", gameLoadedTime);
    describeSlot(statics, "gunSetting", gunSetting);
    describeSlot(statics, "gun1bulletSetting", gun1bulletSetting);
    describeSlot(statics, "gun2bulletSetting", gun2bulletSetting);
    describeSlot(statics, "gun3bulletSetting", gun3bulletSetting);
    describeSlot(statics, "armorSetting", armorSetting);
    describeSlot(statics, "gearSetting", gearSetting);
}

void GameDataScript::SavePlayerPrefsCommit() {
    setSavedTimeStamp(time::wallClock());
    // The total is built on the value read by InitPlayStats, not on the last one stored, so
    // repeated commits count no time twice. With 1:00 loaded at 10:00, commits at 10:10 and 10:20
    // store 1:10 and 1:20.
    setTotalPlaytime(totalPlayingTime());
    settings::flush();
    log::info("SavePlayerPrefs Commit");
    GameManager::Instance().OpenSavedGameForWritting(cloudDataFileName);
}

// Start time and base total must change together. A call in mid-run goes back to the stored total,
// so time played since the last commit is dropped.
void GameDataScript::InitPlayStats() {
    gameLoadedTime = time::wallClock();
    savedTotalPlayTime = getSavedTotalPlaytime();
    log::info("InitPlayStats {}", stampText(gameLoadedTime));
}

PlayTime GameDataScript::totalPlayingTime() {
    if (gameLoadedTime == earliestTime) InitPlayStats();
    // The local clock can be set back.
    return savedTotalPlayTime + std::max(time::wallClock() - gameLoadedTime, PlayTime::zero());
}

void GameDataScript::setSavedTimeStamp(time::LocalTime stamp) {
    saveTime = stamp;
    keys::timeSaved.set(stampText(stamp));
}

time::LocalTime GameDataScript::getSavedTimeStamp() {
    return parseStamp(keys::timeSaved.get()).value();
}

void GameDataScript::setTotalPlaytime(PlayTime span) {
    keys::totalPlaytime.set(spanText(span));
}

PlayTime GameDataScript::getSavedTotalPlaytime() {
    return parseSpan(keys::totalPlaytime.get()).value();
}

int GameDataScript::getCurrentTimeSec() {
    using namespace std::chrono;
    // Stored regeneration times are in these units, so they must stay as they are.
    constexpr int unitsPerDay = 2880, unitsPerHour = 120, unitsPerMinute = 60;
    const time::LocalTime now = time::wallClock();
    const local_days midnight = floor<days>(now);
    const hh_mm_ss clock(now - midnight);
    // On the 2nd at 03:04:05 this gives 2 * 2880 + 3 * 120 + 4 * 60 + 5 = 6365. An hour weighs
    // less than its 60 minutes, so from 02:59:59 to 03:00:00 the value falls from 9599 to 6120.
    return static_cast<int>(unsigned(year_month_day(midnight).day()) * unitsPerDay +
                            clock.hours().count() * unitsPerHour + clock.minutes().count() * unitsPerMinute +
                            clock.seconds().count());
}

// Raises the lifetime total as well as the balance, which is capped at keys::largestAmount. The
// result is always true.
bool GameDataScript::creditZadeDirudo(int value) {
    addOverallZadeDirudo(value);
    keys::totalZadeDirudo.set(std::min(keys::saturatingSum(getRemainingZadeDirudo(), value), keys::largestAmount));
    return true;
}

bool GameDataScript::debitZadeDirudo(int value) {
    // Widened before the negation, since the lowest int has no positive counterpart. With 100
    // left, a debit of 150 comes to -50 and is refused, and the 100 stay. The lifetime total is
    // not touched by spending.
    const int left = keys::saturatingSum(getRemainingZadeDirudo(), -static_cast<long long>(value));
    if (left < 0) return false;
    keys::totalZadeDirudo.set(left);
    return true;
}

}  // namespace zel
