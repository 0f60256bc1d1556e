#pragma once

#include "platform/random.h"

namespace zel {

/// Armour stops between 3 points and its own value. A hit that it would more than stop still takes one point.
inline float damageAfterArmor(float damage, float armor) {
    constexpr float leastStopped = 3;
    const float taken = damage - gameRandom().range(leastStopped, armor);
    return taken < 0 ? 1 : taken;
}

}  // namespace zel
