/*
 * Grants free credits, at most one daily credit per day. freeDailyCredit checks the time since the
 * last one, stores the new time and passes the amount to freeCredit, which books it, plays the
 * sound and has the HUD refresh its display.
 */
#include "state/services/free_credits.h"

#include "platform/audio.h"
#include "state/game_data.h"

namespace zel {
namespace {

constexpr long long secondsPerDay = 86'400;

/// Seconds since the year 1, cut to 32 bits. Differences wrap round with it.
std::uint32_t secondCount() {
    return static_cast<std::uint32_t>(
        std::chrono::floor<std::chrono::seconds>(time::wallClock() - earliestTime).count());
}

long long secondsFromLastCredit() {
    const auto last = static_cast<std::uint32_t>(GameDataScript::getLastFreeCreditTime());
    // Unsigned subtraction stays right when the count wraps: with last at 4,294,967,290 and the
    // count now at 10, the difference is 16.
    return std::llabs(static_cast<std::int32_t>(secondCount() - last));
}

}  // namespace

bool ZM_OpenIAB::checkFreeDailyCredit() const {
    return secondsFromLastCredit() >= secondsPerDay;
}

bool ZM_OpenIAB::freeDailyCredit(int value) {
    if (!checkFreeDailyCredit()) {
        log::info("{} diff {}", stampText(time::wallClock()), secondsFromLastCredit());
        return false;
    }
    GameDataScript::setLastFreeCreditTime(static_cast<std::int32_t>(secondCount()));
    freeCredit(value);
    return true;
}

void ZM_OpenIAB::freeCredit(int value) {
    GameDataScript::creditZadeDirudo(value);
    get<AudioSource>()->play();
    scene::find("/Main Camera/HUDCamera")->broadcast("updateZadeDirudoDisplay");
}

}  // namespace zel
