/*
 * Counts down physics steps while the button is held and places a bomb when the count runs out.
 * ButtonDown starts the hold, onStep counts and places, and Clicked cancels on release. The bomb
 * count lives in GameDataScript, and canPlace gates the input and the steps on it and on the
 * player being alive.
 */
#include "player/gear/bombs/place_bomb_button_script.h"

#include "player/life/life_script.h"
#include "player/spawn.h"
#include "state/game_data.h"
#include "state/mission/mission_monitor.h"

namespace zel {
namespace {

using Game = GameDataScript;

constexpr float placedAhead = 0.3f;

bool canPlace() {
    return Game::gearRemainingBomb > 0 && !Game::mainPlayer->get<LifeScript>()->isDead;
}

}  // namespace

void PlaceBombButtonScript::describe(Type<PlaceBombButtonScript>& type) {
    using Self = PlaceBombButtonScript;
    type.inherit<ButtonHandler>();
    type.field("pacementDelaySec", &Self::pacementDelaySec);
    type.field("numOfBombsText", &Self::numOfBombsText).required();
    type.field("bombPrefab", &Self::bombPrefab).required();
    type.field("progress", &Self::progress);
    type.state("isPlacingBomb", &Self::isPlacingBomb);
    type.message("ButtonDown", &Self::ButtonDown);
}

void PlaceBombButtonScript::onStart() {
    Game::gearRemainingBomb = Game::getTotalBombs();
    numOfBombsText->text = std::to_string(Game::gearRemainingBomb);
    // With a delay of 3 and 50 steps a second this is 150; the bomb comes on the step after the
    // count reaches 0.
    placingBombCount = fullCount();
}

void PlaceBombButtonScript::ButtonDown() {
    if (!canPlace()) return;
    isPlacingBomb = true;
    isReset = false;
    Game::mainPlayer->send("PlaceBombAnim");
}

void PlaceBombButtonScript::Clicked() {
    if (canPlace()) standDown("PlaceBombCancelAnim");
}

void PlaceBombButtonScript::onStep() {
    if (!canPlace()) return;
    if (!isPlacingBomb) {
        // Reached on the step after a placement, and on the first step of all. A cancelled hold
        // has already set isReset, so it sends no second animation.
        if (!isReset) standDown("PlaceBombDoneAnim");
    } else if (placingBombCount > 0) {
        --placingBombCount;
    } else {
        placeBomb();
    }
}

void PlaceBombButtonScript::onFrame() {
    if (!progress) return;
    // The floor of 1 avoids dividing by zero when the delay is shorter than a step. With 60 of 150
    // steps left, the panel is 0.6 full.
    const float left = static_cast<float>(placingBombCount) / static_cast<float>(std::max(fullCount(), 1));
    progress->fill = isPlacingBomb ? 1 - left : 0;
}

void PlaceBombButtonScript::placeBomb() {
    ++MissionMonitor::playerBombPlanted;
    spawnAt(bombPrefab, Game::mainPlayer->position() + Game::mainPlayer->forward() * placedAhead);
    numOfBombsText->text = std::to_string(--Game::gearRemainingBomb);
    isPlacingBomb = false;
}

void PlaceBombButtonScript::standDown(std::string_view animation) {
    isPlacingBomb = false;
    isReset = true;
    placingBombCount = fullCount();
    Game::mainPlayer->send(animation);
}

}  // namespace zel
