/*
 * Looks up a gun by its number and derives its damage at a distance and its shooting range. A
 * number outside the table is accepted by both.
 */
#include "state/weapon_damage.h"

#include <algorithm>
#include <array>

#include "platform/maths.h"

namespace zel {
namespace {

struct Gun {
    int damage;
    float range;
};

constexpr std::array<Gun, 4> guns{{
    {WeaponDamageSystem::DAMAGE_GUN1, 14},
    {WeaponDamageSystem::DAMAGE_GUN2, 17},
    {WeaponDamageSystem::DAMAGE_GUN3, 12},
    {WeaponDamageSystem::DAMAGE_GUN4, 14},
}};
constexpr float lossPerMetre = 0.5f;
constexpr float spentShotDamage = 5;

const Gun* gunNumbered(int number) {
    // Numbers start at 1 and the array at 0, so 0 and 5 give null.
    return number >= 1 && number <= std::ssize(guns) ? &guns[number - 1] : nullptr;
}

}  // namespace

float WeaponDamageSystem::getGunDamage(float targetDistance, int gunNumber) {
    const Gun* gun = gunNumbered(gunNumber);
    // Gun 1 at a distance of 10 gives 50 - 5 = 45. An unknown gun starts from 0 and so ends at
    // spentShotDamage.
    const float damage = static_cast<float>(gun ? gun->damage : 0) - lossPerMetre * targetDistance;
    return damage > 0 ? static_cast<float>(roundToInt(damage)) : spentShotDamage;
}

float WeaponDamageSystem::getGunRange(int gunNumber, float visibilityDistance) {
    const Gun* gun = gunNumbered(gunNumber);
    return gun ? std::min(visibilityDistance, gun->range) : visibilityDistance;
}

}  // namespace zel
