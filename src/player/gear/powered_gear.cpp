/*
 * Turns a gear's look on or off and keeps the running flag, the effect and the slot in step with
 * it; the references fetched on creation must exist before a switch is asked for.
 */
#include "player/gear/powered_gear.h"

#include "player/body/rpg_charachter_script.h"
#include "player/gear/gear_kinds.h"

namespace zel {

void PoweredGear::describe(Type<PoweredGear>& type) {
    type.field("electricEffect", &PoweredGear::electricEffect).required();
}

void PoweredGear::onCreate() {
    playerBattery = get<PlayerBatteryGuageScript>();
    playerSounds = get<PlayerSFXScript>();
    playerLife = get<LifeScript>();
    offLight = findOnGearPanel(lampPath);
}

bool PoweredGear::isAI() const {
    return get<RpgCharachterScript>()->isAI;
}

void PoweredGear::switchShown(Object& look, bool active, bool& isOn) {
    if (look.isActive() == active) return;
    // A refused start leaves `isOn` as it was, yet still sets the slot off and shows the lamp.
    if (active && !hasPower()) return markSlotOff();
    look.setActive(active);
    isOn = active;
    crackle();
    if (!active && !isAI()) markSlotOff();
}

void PoweredGear::crackle() {
    electricEffect->play();
    playerSounds->PlayGearChange();
}

void PoweredGear::markSlotOff() {
    slot.setOff();
    showIfPresent(offLight, true);
}

}  // namespace zel
