#pragma once

#include "player/life/gauge_bar.h"
#include "player/life/life_script.h"

namespace zel {

/// A body's battery, and its bar on the HUD. In a mission it only falls.
class PlayerBatteryGuageScript final : public Component, public Battery {
public:
    static void describe(Type<PlayerBatteryGuageScript>& type);

    // For each shot.
    static constexpr float DISCHARGE_GUN1_ENERGY = 5;
    static constexpr float DISCHARGE_GUN2_EMP = 15;
    static constexpr float DISCHARGE_GUN2_ENERGY = 10;
    static constexpr float DISCHARGE_GUN3_ENERGY = 20;
    // For each step that the gear is on.
    static constexpr float DISCHARGE_HEAL = 0.4f;
    static constexpr float DISCHARGE_SILENTRUN = 0.1f;
    static constexpr float DISCHARGE_SKYEYE = 0.2f;
    static constexpr float DISCHARGE_SPHEREARMOR = 0.2f;
    static constexpr float DISCHARGE_STEALTHCAMO = 0.1f;

    float remainingCharge = 0;
    bool isDischarged = false;

    float chargeLeft() const override { return remainingCharge; }
    /// The piloted suit drains its pilot's battery too.
    void DischargeBatt(float value);
    /// Brings the bar into line after `remainingCharge` was set from outside.
    void UpdateCharge() { battScale = fractionOf(remainingCharge, maxCharge); }

private:
    void onCreate() override;
    void onStart() override { UpdateCharge(); }
    void onLateFrame() override { gauge.follow(batteryBar, battScale); }

    float maxCharge = 0;
    float battScale = 1;
    Ref<Object> batteryBar;
    GaugeBar gauge;
};

/// Names its body as the played one, gives it the saved life and armour, and shows that life on the HUD.
class PlayerLifeGuageScript final : public Component {
private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    Ref<LifeScript> playerLife;
    Ref<Object> lifeBar;
    Ref<Object> lifeBarRLimit;
    float maxLife = 500;
    GaugeBar gauge;
};

}  // namespace zel
