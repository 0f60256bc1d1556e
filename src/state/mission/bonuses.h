#pragma once

#include <array>

/// What a won mission pays, in ZadeDirudo.
namespace zel::bonus {

constexpr int forTime(float elapsed, float limit, int reward) {
    return elapsed > 0 && elapsed <= limit ? reward : 0;
}

constexpr int forLife(int remaining, int total) {
    if (remaining == total) return 200;
    if (remaining >= total / 2) return 100;
    return remaining >= total / 4 ? 50 : 0;
}

/// The no-kill bonus by the number of kills, and the stealth bonus by the number of sightings.
constexpr int forRestraint(int lapses, int enemies) {
    constexpr int crowd = 4;
    constexpr std::array amongFew{200, 100, 50};
    constexpr std::array inCrowd{800, 400, 100};
    if (enemies <= 0 || lapses < 0 || lapses >= std::ssize(amongFew)) return 0;
    return (enemies < crowd ? amongFew : inCrowd)[lapses];
}

}  // namespace zel::bonus
