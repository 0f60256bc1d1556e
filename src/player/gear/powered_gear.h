#pragma once

#include "platform/render.h"
#include "player/life/gauges.h"
#include "player/noise/player_sfx_script.h"
#include "state/gear_setting.h"

namespace zel {

/// What the powered armours and the special gears share: they run off the wearer's battery, crackle when switched,
/// and mark their slot off when they end. An AI body, such as the loadout's preview, needs no battery.
class PoweredGear : public Component {
public:
    static void describe(Type<PoweredGear>& type);

    Ref<Particles> electricEffect;

protected:
    PoweredGear(GearSetting& gearSlot, std::string_view lampOnPanel) : slot(gearSlot), lampPath(lampOnPanel) {}

    void onCreate() override;

    bool isAI() const;
    bool hasPower() const { return isAI() || !playerBattery->isDischarged; }
    bool mustEnd() const { return playerBattery->isDischarged || playerLife->isDead; }
    /// Switches a gear that shows as one object, and notes in `isOn` whether it now runs.
    void switchShown(Object& look, bool active, bool& isOn);
    void crackle();
    void markSlotOff();

    Ref<PlayerBatteryGuageScript> playerBattery;
    Ref<PlayerSFXScript> playerSounds;
    Ref<LifeScript> playerLife;

private:
    GearSetting& slot;
    std::string_view lampPath;
    Ref<Object> offLight;
};

}  // namespace zel
