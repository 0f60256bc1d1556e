/*
 * Pays for a pickup at most once, and lets a rule lower its value or cancel the payment.
 */
#include "missions/objectives.h"

#include "state/game_data.h"

namespace zel {

void PickupCredit::payIfTaken(const Ref<Object>& pickup) {
    if (payment.when(isTaken(pickup))) GameDataScript::creditZadeDirudo(techPointValue);
}

void PickupCredit::reduceForReplay(Object& pickup) {
    constexpr int replayValue = 100;
    techPointValue = replayValue;
    pickup.send("setObjectText", fmt::format("{} TP", replayValue));
}

void PickupCredit::withdraw(Object& pickup) {
    // Uses up the payment first, because a deactivated pickup reads as taken and would otherwise
    // be paid for.
    payment.when(true);
    pickup.setActive(false);
}

}  // namespace zel
