#pragma once

#include "ai/vehicles/tank.h"

namespace zel {

/// The older tank agent. It outlives its hull and turret, always approaches from the same side, and must be manned by
/// the scene.
class TruckSystemScript final : public Tank {
public:
    static void describe(Type<TruckSystemScript>& type);

    static inline int playerSeenCount = 0;

private:
    bool isPowerLost() const override { return vehicles::isDead(engineLife); }
    bool isCrippled() const override { return isTrackDead(); }
    int& sightingsOfFamily() override { return playerSeenCount; }
    bool isTargetOnSight(const Object& target) override;
    Vec3 destinationFor(const Ref<Object>& goal, bool isOutOfSight) override;
    void onStalled() override { haltTargetAgent(); }
    void onTargetHeld() override;

    void haltTargetAgent() const;

    Ref<Object> currentTargetPlayer;
    Ref<NavAgent> targetAgent;
};

}  // namespace zel
