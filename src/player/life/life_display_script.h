#pragma once

#include "platform/step_timer.h"
#include "platform/ui.h"
#include "player/life/gauge_bar.h"

namespace zel {

/// Shows the saved life, battery and armour on a menu, and regenerates the first two, also for the time spent away.
class LifeDisplayScript final : public Component {
public:
    static void describe(Type<LifeDisplayScript>& type);

    Ref<Object> lifeLine;
    Ref<Object> battLine;
    Ref<Text> lifeText;
    Ref<Text> armorText;
    Ref<Text> batteryText;

    void InitLifeData();
    void setArmorNum(int armor);
    /// A character with little life lies down.
    void setlifeNum();
    void setBattNum();

private:
    void onCreate() override;
    void onStart() override;
    void onStep() override;
    void onFrame() override;
    void onFocus(bool hasFocus) override;

    void initLifeRegen();
    void initBattRegen();
    void lifeAutoRegen();
    void battAutoRegen();

    float lifeScaleG = 0;
    float battScaleG = 0;
    GaugeBar lifeGauge{0};
    GaugeBar batteryGauge{0};
    StepTimer regenPickCounter{stepsIn(4)};
    StepTimer battRegenPickCounter{stepsIn(7)};
    bool isStandingAnimated = false;
};

}  // namespace zel
