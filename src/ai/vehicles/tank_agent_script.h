#pragma once

#include "ai/vehicles/tank.h"

namespace zel {

/// The tank of the missions. Any of its five parts is vital, a crew can board it, and it keeps changing its approach.
class TankAgentScript final : public Tank {
public:
    static void describe(Type<TankAgentScript>& type);

    static inline int playerSeenCount = 0;

    bool ignoreIsAttacked = false;
    Ref<Object> metalHitEffect;
    /// How near it drives to anything but a tank. Beyond 10 it never parks where both its weapons rest.
    float standOff = 10;
    /// How far to either side of another tank, along x and z, it may drive; twice `posXChar` and `posZChar` when 0.
    float duelSpread = 0;

private:
    void onLateFrame() override;

    bool isPowerLost() const override { return vehicles::isDead(engineLife) || vehicles::isDead(bodyLife); }
    bool isCrippled() const override { return isTrackDead() || vehicles::isDead(turretLife); }
    bool heedsHits() const override { return !ignoreIsAttacked; }
    int& sightingsOfFamily() override { return playerSeenCount; }
    bool isTargetOnSight(const Object& target) override;
    bool isCamouflaged(const Object& candidate) const override;
    Vec3 destinationFor(const Ref<Object>& goal, bool isOutOfSight) override;
    Ref<Object> effectOnArmour(const Ref<Object>& /*usual*/) const override { return metalHitEffect; }
    void pitchBarrel(Vec3 aim) override;
    void onDriven() override;
    void onCannonStep() override;

    Vec3 pickApproach(const Ref<Object>& goal);

    Ref<Object> approached;  ///< What `targetRandomPosition` was picked for.
    Vec3 targetRandomPosition{0};
    float timer_renewRandomPosition = 0;
    float timer_updateClosestTarget = 0;
};

}  // namespace zel
