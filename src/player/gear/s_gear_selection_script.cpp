/*
 * Runs the special gears step by step: a request sets a gear's flag, and the step then drains the
 * battery and does the gear's work while the flag stands. Silent run and healing switch through
 * `switchShown`, which ties their flag to a visible object; the locator keeps a countdown instead.
 * The step also ends a gear once the battery is flat or the wearer is dead.
 */
#include "player/gear/s_gear_selection_script.h"

#include "player/gear/gear_kinds.h"
#include "player/spawn.h"
#include "player/tags.h"
#include "state/game_data.h"

namespace zel {
namespace {

constexpr int shortScanSteps = 20;  ///< After a switch-off by hand.
constexpr int marksAtStepsLeft = 2;
constexpr float markHeight = 3.5f;

}  // namespace

void SGearSelectionScript::describe(Type<SGearSelectionScript>& type) {
    using Self = SGearSelectionScript;
    type.inherit<PoweredGear>();
    type.field("lightEffect", &Self::lightEffect).required();
    type.field("dragonSkin", &Self::dragonSkin).required();
    type.field("positionMarkPrefab", &Self::positionMarkPrefab).required();
    type.state("isHealOn", &Self::isHealOn);
    type.state("isSpeedRunOn", &Self::isSpeedRunOn);
    type.state("isSkyEyeOn", &Self::isSkyEyeOn);
    type.message("setGear1", &Self::setGear1);
    type.message("setGear2", &Self::setGear2);
    type.message("setGear3", &Self::setGear3);
}

SGearSelectionScript::SGearSelectionScript()
    : PoweredGear(GameDataScript::gearSetting, "gearsPanel4/onoff_light_red") {}

void SGearSelectionScript::onStart() {
    if (!object().nameContains(mainPlayerName)) return setEnabled(false);
    lightEffect->setActive(false);
    dragonSkin->setActive(false);
    maxLife = static_cast<float>(GameDataScript::getMaxLife());
}

void SGearSelectionScript::gearActivate(bool active) {
    // Read once, since a switch-off below marks the slot off and must not alter the later
    // comparisons.
    const int gear = GameDataScript::gearSetting.getState();
    if (gear == gears::silentRun) setGear1(active);
    if (gear == gears::dragonHeal) setGear2(active);
    if (gear == gears::locator) setGear3(active);
}

void SGearSelectionScript::setGear2(bool active) {
    // `dragonHeal` may have left another rate behind.
    if (active) healFactor = 1;
    switchShown(*dragonSkin, active, isHealOn);
}

void SGearSelectionScript::setGear3(bool active) {
    isSkyEyeOn = active;
    if (active) return playerSounds->PlaySkyEyeEffect();
    // `stepLocator` overwrites this with the full length when it ends the scan itself, so the
    // order of its two lines matters.
    skyEyeCounter = shortScanSteps;
    markSlotOff();
}

void SGearSelectionScript::dragonHeal(float value) {
    healFactor = value;
    isHealOn = true;
}

void SGearSelectionScript::onStep() {
    if (isAI()) return;
    if (isHealOn) stepHeal();
    if (isSpeedRunOn && mustEnd()) setGear1(false);
    if (isSpeedRunOn) playerBattery->DischargeBatt(PlayerBatteryGuageScript::DISCHARGE_SILENTRUN);
    if (isSkyEyeOn) stepLocator();
}

void SGearSelectionScript::stepHeal() {
    if (mustEnd()) return setGear2(false);
    // With a maximum of 500 and a rate of 1, life 498.5 goes to 499.5 and then to 500, where
    // healing stops.
    playerLife->remainingLife = std::min(playerLife->remainingLife + healFactor, maxLife);
    playerBattery->DischargeBatt(PlayerBatteryGuageScript::DISCHARGE_HEAL);
    if (playerLife->remainingLife < maxLife) return;
    // Healing begun by `dragonHeal` shows no skin, so `setGear2` would return early and leave the
    // flag set.
    isHealOn = false;
    setGear2(false);
}

void SGearSelectionScript::stepLocator() {
    if (mustEnd() || skyEyeCounter < 1) {
        setGear3(false);
        skyEyeCounter = fullScanSteps;
        return;
    }
    playerBattery->DischargeBatt(PlayerBatteryGuageScript::DISCHARGE_SKYEYE);
    // A full scan counts down from 100: the marks appear on the 99th step, with 2 left, and after
    // 100 steps it has cost 100 * 0.2 = 20 charge.
    if (skyEyeCounter == marksAtStepsLeft) MarkAllEnemies();
    --skyEyeCounter;
}

void SGearSelectionScript::MarkAllEnemies() {
    for (const Ref<Object>& body : scene::findAllWithTag(tags::body)) {
        const auto life = body->get<LifeScript>();
        if (!life || !life->isAwakeAndAlive() || !body->nameContains("AI_Enemy")) continue;
        spawnOn(positionMarkPrefab, body->position() + axisUp * markHeight, *body);
    }
}

}  // namespace zel
