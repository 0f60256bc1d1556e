#pragma once

#include "player/gear/powered_gear.h"

namespace zel {

/// The player's special gears: silent run, dragon heal and the enemy locator.
class SGearSelectionScript final : public PoweredGear {
public:
    static void describe(Type<SGearSelectionScript>& type);

    SGearSelectionScript();

    Ref<Object> lightEffect;  ///< Shows while running silently.
    Ref<Object> dragonSkin;   ///< Shows while healing.
    Ref<Object> positionMarkPrefab;

    void setGear1(bool active) { switchShown(*lightEffect, active, isSpeedRunOn); }
    void setGear2(bool active);
    void setGear3(bool active);
    /// Switches the gear in the slot.
    void gearActivate(bool active);
    void MarkAllEnemies();
    /// Heals by so much a step, showing nothing and leaving the slot alone.
    void dragonHeal(float value);
    void dragonHealStop() { isHealOn = false; }

private:
    static constexpr int fullScanSteps = 100;

    void onStart() override;
    void onStep() override;

    void stepHeal();
    void stepLocator();

    float maxLife = 0;
    float healFactor = 1;
    bool isHealOn = false;
    bool isSpeedRunOn = false;
    bool isSkyEyeOn = false;
    int skyEyeCounter = fullScanSteps;
};

}  // namespace zel
