#pragma once

namespace zel {

/// The gun table. Gun 1 is the 9 mm pistol, 2 the magnum, 3 the shotgun and 4 the soldiers' rifle.
struct WeaponDamageSystem {
    static constexpr int DAMAGE_GUN1 = 50;
    static constexpr int DAMAGE_GUN2 = 90;
    static constexpr int DAMAGE_GUN3 = 35;
    static constexpr int DAMAGE_GUN4 = 60;
    static constexpr float aimingSpeed = 5;

    /// A whole number that falls with the distance.
    static float getGunDamage(float targetDistance, int gunNumber);
    /// How near a soldier comes before he stops to shoot.
    static float getGunRange(int gunNumber, float visibilityDistance);
};

}  // namespace zel
