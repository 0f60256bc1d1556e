/*
 * Binds life and battery to their accessors in GameDataScript and regenerates both by the same
 * rules. The stores hold no values of their own, so each call reads and writes the game data
 * directly.
 */
#include "player/life/saved_store.h"

#include "platform/log.h"
#include "state/game_data.h"

namespace zel {

const SavedStore savedLife{
    .remaining = GameDataScript::getRemainingLife,
    .setRemaining = GameDataScript::setRemainingLife,
    .maximum = GameDataScript::getMaxLife,
    .startTime = GameDataScript::getRegenStartTime,
    .setStartTime = GameDataScript::setRegenStartTime,
    .clockUnitsPerPoint = 4,
    .logName = "regenStartTime",
};

const SavedStore savedBattery{
    .remaining = GameDataScript::getRemainingBattery,
    .setRemaining = GameDataScript::setRemainingBattery,
    .maximum = GameDataScript::getmaxBattery,
    .startTime = GameDataScript::getBattRegenStartTime,
    .setStartTime = GameDataScript::setBattRegenStartTime,
    .clockUnitsPerPoint = 7,
    .logName = "battRegenStartTime",
};

void SavedStore::catchUp() const {
    const int since = startTime();
    // A start below 1 means that no regeneration is running, so there is no time to pay for.
    if (isFull() || since < 1) return;

    // The clock drops at every full hour, so only the size of the difference counts.
    const int now = GameDataScript::getCurrentTimeSec();
    const int away = std::abs(now - since);
    // Whole points only, capped at the room left. For life, 30 units away give 30 / 4 = 7 points.
    const int points = std::min(away / clockUnitsPerPoint, maximum() - remaining());
    setRemaining(remaining() + points);
    // With no point earned the old start stays, so that short absences add up.
    if (points > 0) setStartTime(isFull() ? 0 : now);
    log::info("{} {} deltaTime {}", logName, since, away);
}

// Tests no elapsed time itself: the caller sets the pace.
bool SavedStore::gainPoint() const {
    if (isFull()) {
        if (startTime() != 0) setStartTime(0);
        return false;
    }
    setRemaining(remaining() + 1);
    setStartTime(GameDataScript::getCurrentTimeSec());
    return true;
}

}  // namespace zel
