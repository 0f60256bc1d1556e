#pragma once

#include <optional>
#include <string_view>

#include "platform/scene.h"

namespace zel {

struct GearSetting;

namespace guns {
constexpr int unarmed = 0;
constexpr int pistol = 1;
constexpr int magnum = 2;
constexpr int shotgun = 3;
constexpr int rifle = 4;  ///< Soldiers only.
}  // namespace guns

/// Ammunition kinds. Each gun numbers its own.
namespace ammo {
constexpr int standard = 0;
constexpr int darts = 1;  // Pistol.
constexpr int laserSight = 2;
constexpr int tripleShot = 1;  // Magnum.
constexpr int empShot = 2;
constexpr int doubleShot = 1;  // Shotgun.
constexpr int wideShot = 2;
constexpr int energyShot = 3;  // All three.
constexpr int unlisted = -1;   ///< A slot switched on at a state that no kind has.
}  // namespace ammo

constexpr bool isHandGun(int gun) {
    return gun == guns::pistol || gun == guns::magnum;
}

constexpr bool isLongGun(int gun) {
    return gun == guns::shotgun || gun == guns::rifle;
}

constexpr bool isSilenced(int gun, int kind) {
    return gun == guns::pistol && (kind == ammo::darts || kind == ammo::laserSight);
}

/// The node that belongs to a gun, out of one for each; none for the unarmed.
inline Ref<Object> ofGun(int gun, const std::array<Ref<Object>, 4>& nodes) {
    return gun >= guns::pistol && gun <= guns::rifle ? nodes[gun - 1] : nullptr;
}

/// What one pull of the trigger sends out, and what it costs the player.
struct Volley {
    int rays = 1;
    std::optional<float> spread;  ///< Without one, it depends on how long the aim was held.
    std::string_view message;
    int rounds = 1;
    float charge = 0;
};

/// For the pistol, the magnum and the shotgun.
const Volley& playerVolley(int gun, int kind);
const Volley& soldierVolley(int gun, int kind);

// The player's gear slots.

int gunInSlot();
/// The pistol's for a gun that has none.
GearSetting& ammoSlot(int gun);
/// A kind counts only while its slot is on; `ammo::unlisted` for one that is on at another state.
int selectedAmmo(int gun);

}  // namespace zel
