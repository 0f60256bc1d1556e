/*
 * Answers what one shot consists of for a gun and an ammunition kind, out of two constant tables,
 * and reads from the gear slots which kind the player has chosen. The kinds that selectedAmmo
 * returns, unlisted included, are the ones playerVolley accepts. Volleys are returned by reference
 * to static constants, so they stay valid for the whole run.
 */
#include "player/weapons/guns.h"

#include "player/life/gauges.h"
#include "player/life/hit_messages.h"
#include "state/game_data.h"

namespace zel {
namespace {

using Cost = PlayerBatteryGuageScript;
/// By gun, then by ammunition kind.
using VolleyTable = Volley[3][4];

// Leaves Volley::spread empty, which differs from a spread of 0: that one is fixed and exact.
constexpr std::nullopt_t byAim = std::nullopt;

// Members left out keep the defaults of Volley: one round and no charge. The magnum's {3, 0.02f,
// hits::bullet, 3} is thus three rays for three rounds, without charge.
constexpr VolleyTable playerVolleys = {
    {
        {1, byAim, hits::bullet},
        {1, byAim, hits::bullet},
        {1, 0, hits::bullet},
        {3, 0, hits::bullet, 1, Cost::DISCHARGE_GUN1_ENERGY},
    },
    {
        {1, byAim, hits::bullet},
        {3, 0.02f, hits::bullet, 3},
        {1, byAim, hits::emp, 1, Cost::DISCHARGE_GUN2_EMP},
        {3, 0, hits::bullet, 1, Cost::DISCHARGE_GUN2_ENERGY},
    },
    {
        {10, 0.04f, hits::bulletStrong},
        {20, 0.04f, hits::bulletStrong, 2},
        {15, 0.08f, hits::bulletStrong},
        {10, 0.02f, hits::bulletStrong, 2, Cost::DISCHARGE_GUN3_ENERGY},
    },
};

// Every entry has a fixed spread, and none names a cost.
constexpr VolleyTable soldierVolleys = {
    {
        {1, 0.005f, hits::bullet},
        {1, 0.005f, hits::bullet},
        {1, 0.005f, hits::bullet},
        {2, 0, hits::bullet},
    },
    {
        {1, 0.005f, hits::bullet},
        {3, 0.005f, hits::bullet},
        {1, 0.005f, hits::emp},
        {3, 0.005f, hits::bullet},
    },
    {
        {10, 0.08f, hits::bulletStrong},
        {20, 0.04f, hits::bulletStrong},
        {15, 0.08f, hits::bulletStrong},
        {10, 0.02f, hits::bulletStrong},
    },
};

// Out-of-range input is pulled into the table: a rifle (4) uses the shotgun's row, an unarmed 0
// the pistol's, and an unknown kind the standard column. A soldier's rifle with kind -1 so gives
// ten rays at 0.08.
const Volley& lookUp(const VolleyTable& table, int gun, int kind) {
    const bool isKnownKind = kind >= ammo::standard && kind <= ammo::energyShot;
    return table[std::clamp(gun, guns::pistol, guns::shotgun) - 1][isKnownKind ? kind : ammo::standard];
}

}  // namespace

const Volley& playerVolley(int gun, int kind) {
    // A shotgun slot that is on at a state of no kind fires the standard pellets without a shell.
    static constexpr Volley freeShotgunVolley{10, 0.04f, hits::bulletStrong, 0};
    // Has to come before the lookup, which would turn the unlisted kind into standard and charge
    // one round.
    if (gun == guns::shotgun && kind == ammo::unlisted) return freeShotgunVolley;
    return lookUp(playerVolleys, gun, kind);
}

const Volley& soldierVolley(int gun, int kind) {
    return lookUp(soldierVolleys, gun, kind);
}

int gunInSlot() {
    return GameDataScript::gunSetting.getState();
}

GearSetting& ammoSlot(int gun) {
    if (gun == guns::magnum) return GameDataScript::gun2bulletSetting;
    if (gun == guns::shotgun) return GameDataScript::gun3bulletSetting;
    return GameDataScript::gun1bulletSetting;
}

// Standard is reported only for a slot that is off. A slot that is on at state 0 or 4 gives
// unlisted, not standard.
int selectedAmmo(int gun) {
    const GearSetting& slot = ammoSlot(gun);
    if (!slot.isOn) return ammo::standard;
    const int kind = slot.getState();
    return kind >= ammo::darts && kind <= ammo::energyShot ? kind : ammo::unlisted;
}

}  // namespace zel
