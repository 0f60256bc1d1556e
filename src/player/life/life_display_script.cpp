/*
 * Reads the saved life and battery, writes them out as numbers and bars, and tells the menu
 * character to lie down or stand. Creation catches both stores up before the start shows them;
 * after that two timers add points, and a gain refreshes its own number and bar target. The frame
 * update moves the bars towards those targets. Regaining focus repeats the catching up.
 */
#include "player/life/life_display_script.h"

#include "platform/tween.h"
#include "player/life/hit_messages.h"
#include "player/life/life_script.h"
#include "player/life/saved_store.h"
#include "state/game_data.h"

namespace zel {
namespace {

constexpr int lifeToStand = 50;
constexpr float lieDownDelay = 0.3f;
// The bars never look emptier than this many points.
constexpr int leastLifeShown = 5;
constexpr int leastChargeShown = 10;

void showNumber(const Ref<Text>& label, int value) {
    if (label) label->text = std::to_string(value);
}

float barFraction(const SavedStore& store, int leastShown) {
    // With a maximum of 500, 2 points left are drawn as 5 / 500 = 0.01, while the label still says
    // 2.
    return fractionOf(static_cast<float>(std::max(store.remaining(), leastShown)), static_cast<float>(store.maximum()));
}

void pulse(const Ref<Text>& label) {
    if (!label) return;
    label->object().setLocalScale(Vec3{1.3f});
    // Ignoring the time scale lets the label shrink back even while game time is stopped.
    tween::scaleTo(label->object(), {.x = 1, .y = 1},
                   {.time = 0.5f, .ease = Ease::spring, .isLocal = true, .ignoreTimeScale = true});
}

void tellCharacter(std::string_view message, const Argument& argument = {}) {
    if (GameDataScript::mainPlayer) GameDataScript::mainPlayer->broadcast(message, argument);
}

}  // namespace

void LifeDisplayScript::describe(Type<LifeDisplayScript>& type) {
    type.field("lifeLine", &LifeDisplayScript::lifeLine);
    type.field("battLine", &LifeDisplayScript::battLine);
    type.field("lifeText", &LifeDisplayScript::lifeText);
    type.field("armorText", &LifeDisplayScript::armorText);
    type.field("batteryText", &LifeDisplayScript::batteryText);
    type.message("InitLifeData", &LifeDisplayScript::InitLifeData);
}

void LifeDisplayScript::InitLifeData() {
    const int armor = GameDataScript::selectedArmorIndex;
    // Without a character or its life, the labels and bars are still filled from the stores.
    if (const auto life = GameDataScript::mainPlayer ? GameDataScript::mainPlayer->get<LifeScript>() : nullptr) {
        life->setLife(savedLife.remaining(), GameDataScript::getTotalArmor(armor));
    }
    setArmorNum(armor);
    setlifeNum();
    setBattNum();
}

void LifeDisplayScript::setArmorNum(int armor) {
    showNumber(armorText, GameDataScript::getTotalArmor(armor));
}

void LifeDisplayScript::setlifeNum() {
    showNumber(lifeText, savedLife.remaining());
    lifeScaleG = barFraction(savedLife, leastLifeShown);
    // Below 50 the character lies down and above 50 it stands up; at exactly 50 neither message is
    // sent. This runs again after each point gained, so a weak character is told repeatedly.
    if (savedLife.remaining() < lifeToStand) after(lieDownDelay, [] { tellCharacter(hits::playerSleep); });
}

void LifeDisplayScript::setBattNum() {
    showNumber(batteryText, savedBattery.remaining());
    battScaleG = barFraction(savedBattery, leastChargeShown);
}

void LifeDisplayScript::onCreate() {
    initLifeRegen();
    initBattRegen();
}

void LifeDisplayScript::onStart() {
    InitLifeData();
}

void LifeDisplayScript::onStep() {
    if (regenPickCounter.tick()) lifeAutoRegen();
    if (battRegenPickCounter.tick()) battAutoRegen();
}

void LifeDisplayScript::onFrame() {
    lifeGauge.follow(lifeLine, lifeScaleG);
    batteryGauge.follow(battLine, battScaleG);
}

void LifeDisplayScript::onFocus(bool hasFocus) {
    log::info("focusStatus {}", hasFocus ? "True" : "False");
    if (!hasFocus) return;
    initLifeRegen();
    initBattRegen();
    setlifeNum();
    setBattNum();
    GameDataScript::SavePlayerPrefsCommit();
}

void LifeDisplayScript::initLifeRegen() {
    regenPickCounter.restart();
    // Tested before the catching up: if life climbs from 40 to 70 while away, a false flag stays
    // false, and the next point gained still makes the lying character stand.
    if (savedLife.remaining() > lifeToStand) isStandingAnimated = true;
    savedLife.catchUp();
}

void LifeDisplayScript::initBattRegen() {
    battRegenPickCounter.restart();
    savedBattery.catchUp();
}

void LifeDisplayScript::lifeAutoRegen() {
    // A store that gains nothing gets no pulse and no refresh.
    if (!savedLife.gainPoint()) return;
    pulse(lifeText);
    if (savedLife.remaining() > lifeToStand && !isStandingAnimated) {
        tellCharacter(reactions::standAngry, 1);
        isStandingAnimated = true;
    }
    setlifeNum();
}

void LifeDisplayScript::battAutoRegen() {
    if (!savedBattery.gainPoint()) return;
    pulse(batteryText);
    setBattNum();
}

}  // namespace zel
