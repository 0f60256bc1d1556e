/*
 * Fills a bar while the defuse button is held, and defuses the bomb once it is full. The button
 * handler sets and clears the static isDefusing, which the panel's script reads on each physics
 * step to advance or drop the progress; each frame then draws the bar and the timer from that
 * state. The dialog hands the panel its bomb and time, and a full bar stops nothing until a bomb
 * is set.
 */
#include "player/gear/bombs/bomb_defusal.h"

#include "platform/tween.h"
#include "state/game_data.h"

namespace zel {
namespace {

// A full bar takes 286 steps of unbroken holding, since 1 / 0.0035 is about 285.7.
constexpr float progressPerStep = 0.0035f;
constexpr float barGlideRate = 4;
constexpr float popFromScale = 0.7f;
constexpr float popSeconds = 0.2f;

}  // namespace

void BombDefusalScript::describe(Type<BombDefusalScript>& type) {
    type.field("timerText", &BombDefusalScript::timerText).required();
    type.field("progressBar", &BombDefusalScript::progressBar).required();
    type.field("defuseButton", &BombDefusalScript::defuseButton).required();
    type.state("progressScale", &BombDefusalScript::progressScale);
    type.shared("isDefusing", isDefusing);
}

void BombDefusalScript::onStart() {
    showBar(0);
    if (isBombStopped()) defuseButton->setActive(false);
}

void BombDefusalScript::onStep() {
    // Clearing the drawn value too makes the bar drop at once on release instead of gliding back.
    if (!isDefusing) scaleLerpValue = 0;
    if (!isDefusing || isBombStopped()) {
        progressScale = 0;
        return;
    }
    progressScale = std::min(progressScale + progressPerStep, 1.0f);
    if (progressScale >= 1) stopBomb();
}

void BombDefusalScript::onFrame() {
    timerText->text = timerString;
    // onStep zeroes the progress once the bomb is stopped, so the full bar is drawn without it.
    if (isBombStopped()) return showBar(1);
    scaleLerpValue = lerp(scaleLerpValue, progressScale, time::delta() * barGlideRate);
    showBar(scaleLerpValue);
}

void BombDefusalScript::stopBomb() {
    if (!bombScript) return;
    bombScript->defuse();
    showBar(1);
    if (GameDataScript::isSoundOn) get<AudioSource>()->play();
}

void BombDefusalDialog::describe(Type<BombDefusalDialog>& type) {
    type.field("bombDefusalGUI", &BombDefusalDialog::bombDefusalGUI).required();
}

void BombDefusalDialog::showDefuseUI() {
    // A pop that was cut short must not leave the panel small for good.
    tween::stop(*bombDefusalGUI);
    bombDefusalGUI->setLocalScale(Vec3{1});
    bombDefusalGUI->setActive(true);
    // Ignoring the time scale lets the pop play even while the game is paused.
    tween::scaleFrom(*bombDefusalGUI, {.x = popFromScale, .y = popFromScale},
                     {.time = popSeconds, .ignoreTimeScale = true});
}

void BombDefusalDialog::setTimer(float timeTick) {
    defusalScript().timerString = GameDataScript::getTimerString(timeTick / stepsIn(1));
}

void BombDefuseButton::ButtonDown() {
    log::info("Defuse Button Down");
    BombDefusalScript::isDefusing = true;
}

void BombDefuseButton::Clicked() {
    log::info("Defuse Button Up");
    BombDefusalScript::isDefusing = false;
}

}  // namespace zel
