/*
 * Dresses the player for his armour and runs the shield and the camouflage, which drain the
 * battery while active. Shortly after the start the stored armour sets attire and running speed;
 * later armorActivate switches whatever the slot holds. Both ways lead through setArmor1 to
 * setArmor3, and the step method uses the latter two to end an effect. The suit is left out of
 * dressing and switching.
 */
#include "player/gear/armor_selection_script.h"

#include "player/body/rpg_charachter_script.h"
#include "player/gear/gear_kinds.h"
#include "player/tags.h"
#include "state/game_data.h"

namespace zel {
namespace {

constexpr float dressingDelay = 0.01f;
// Indexed by armour number, so the order must match the constants in armors.
constexpr std::array runSpeedInArmor{4.2f, 4.0f, 3.7f, 4.2f};

}  // namespace

void ArmorSelectionScript::describe(Type<ArmorSelectionScript>& type) {
    using Self = ArmorSelectionScript;
    type.inherit<PoweredGear>();
    type.field("sphereArmor", &Self::sphereArmor).required();
    type.field("selectedArmorIndex", &Self::selectedArmorIndex);
    type.state("isStealthActive", &Self::isStealthActive);
    type.state("isSphereArmorActive", &Self::isSphereArmorActive);
    type.message("setArmor0", &Self::setArmor0);
    type.message("setArmor1", &Self::setArmor1);
    type.message("setArmor2", &Self::setArmor2);
    type.message("setArmor3", &Self::setArmor3);
}

ArmorSelectionScript::ArmorSelectionScript()
    : PoweredGear(GameDataScript::armorSetting, "gearsPanel3/onoff_light_red") {}

void ArmorSelectionScript::onCreate() {
    PoweredGear::onCreate();
    playerTextures = object().getBelow<PlayerTexturesScript>();
}

void ArmorSelectionScript::onStart() {
    // Copies of this component on other objects switch themselves off here.
    if (!object().nameContains(mainPlayerName)) return setEnabled(false);
    sphereArmor->setActive(selectedArmorIndex == armors::battle);
    electricEffect->object().setActive(true);
    electricEffect->object().setPosition(sphereArmor->position());
    if (selectedArmorIndex == armors::battle || selectedArmorIndex == armors::camo) electricEffect->play();
    if (selectedArmorIndex == armors::camo) {
        playerTextures->setStealthON();
        isStealthActive = true;
    }
    if (!isSuit()) after(dressingDelay, [this] { wearStoredArmor(); });
}

void ArmorSelectionScript::wearStoredArmor() {
    const int armor = GameDataScript::getSelectedBaseArmor();
    switch (armor) {
        case armors::base:
        // Base and heavy share a call, whose flag chooses between plain attire and vest.
        case armors::heavy: setArmor1(armor == armors::heavy); break;
        // False puts on the attire with its effect off; the effect waits for armorActivate.
        case armors::battle: setArmor2(false); break;
        case armors::camo: setArmor3(false); break;
        // An unknown number leaves before it could index the speed table.
        default: return;
    }
    get<RpgCharachterScript>()->runSpeed = runSpeedInArmor[armor];
}

void ArmorSelectionScript::onStep() {
    if (name() != mainPlayerName || isSuit() || isAI()) return;
    if (isSphereArmorActive && mustEnd()) setArmor2(false);
    if (isSphereArmorActive) playerBattery->DischargeBatt(PlayerBatteryGuageScript::DISCHARGE_SPHEREARMOR);
    // Being attacked ends the camouflage but not the shield. The flag is read again below, so a
    // camouflage ended here costs no more power.
    if (isStealthActive && (mustEnd() || playerLife->isAttacked)) setArmor3(false);
    if (isStealthActive) playerBattery->DischargeBatt(PlayerBatteryGuageScript::DISCHARGE_STEALTHCAMO);
}

void ArmorSelectionScript::armorActivate(bool active) {
    const int armor = GameDataScript::armorSetting.getState();
    if (armor == armors::heavy) setArmor1(active);
    if (armor == armors::battle) setArmor2(active);
    if (armor == armors::camo) setArmor3(active);
}

void ArmorSelectionScript::setArmor0() {
    if (playerTextures) playerTextures->setRedAtttire();
}

void ArmorSelectionScript::setArmor1(bool active) {
    if (isSuit()) return;
    active ? playerTextures->setRedVestAtttire() : playerTextures->setRedAtttire();
}

void ArmorSelectionScript::setArmor2(bool active) {
    // Death blocks only switching on, so an active effect can still be ended.
    if (refuses(active)) return;
    playerTextures->setDragonAtttire();
    switchShown(*sphereArmor, active, isSphereArmorActive);
}

void ArmorSelectionScript::setArmor3(bool active) {
    if (refuses(active)) return;
    playerTextures->setCamoAtttire();
    // The attire is already on by now: without power he wears the camouflage pattern but stays
    // visible, and the slot goes back to off.
    if (active && !hasPower()) return markSlotOff();
    showCamouflage(active);
    if (!active && !isAI()) markSlotOff();
}

void ArmorSelectionScript::showCamouflage(bool shown) {
    // Compared before the flag is overwritten, so the crackle comes only with a real change and
    // not on repeated calls.
    if (isStealthActive != shown) crackle();
    shown ? playerTextures->setStealthON() : playerTextures->setStealthOFF();
    isStealthActive = shown;
    // Keeps playerLife in step with the flag here; both have to change together.
    playerLife->isStealth = shown;
}

}  // namespace zel
