/*
 * Switches between play and pause from two buttons told apart by name. Pausing hides the HUD,
 * slides the pause panel in, stops game and sound and shows an ad; resuming reverses this and
 * slides the gear panel back in. Both go through one helper that sets the HUD's visibility, with
 * the shade as its opposite.
 */
#include "state/dialogs/pause_button.h"

#include "platform/tween.h"
#include "state/game_data.h"
#include "state/services/game_ads.h"

namespace zel {
namespace {

// Local places, from the middle of the screen's right edge.
constexpr float pausePanelShownX = -0.45f;
constexpr float pausePanelHiddenX = 0.7f;
constexpr float gearsPanelShownX = -4.25f;
// Resuming places the gear panel here first, so that its slide to -4.25 starts from the same spot
// each time.
const Vec3 gearsPanelHidden{1, 0, 0.5f};

void slide(Object& panel, float x) {
    // Ignoring the time scale lets the panels move even while game time is slowed or stopped.
    tween::moveTo(panel, {.x = x}, {.isLocal = true, .ignoreTimeScale = true});
}

}  // namespace

void GamePausePlayButton::describe(Type<GamePausePlayButton>& type) {
    type.inherit<ButtonHandler>();
    type.field("topHud", &GamePausePlayButton::topHud).required();
    type.field("topRightHud", &GamePausePlayButton::topRightHud).required();
    type.field("gearsPanel", &GamePausePlayButton::gearsPanel).required();
    type.field("pausePanel", &GamePausePlayButton::pausePanel).required();
    type.field("touchWidgets", &GamePausePlayButton::touchWidgets).required();
    type.field("pauseShade", &GamePausePlayButton::pauseShade).required();
}

void GamePausePlayButton::onCreate() {
    // May find nothing, so it is checked before use, unlike the required fields.
    touchControls = scene::find("_GAME_STATE");
}

void GamePausePlayButton::Clicked() {
    // One key can reach these buttons both as a finger and through the gamepad control.
    const bool isPaused = GameDataScript::isGamePaused;
    // The name and the state must agree, so a second arrival of the same press does nothing once
    // the state has changed.
    if (name() == "buttons_pause" && !isPaused) pause();
    if (name() == "buttons_play" && isPaused) resume();
}

void GamePausePlayButton::pause() {
    showHud(false);
    // The panel is activated before its slide. Resuming slides it out but doesn't deactivate it.
    pausePanel->setActive(true);
    slide(*pausePanel, pausePanelShownX);
    GameDataScript::gamePause();
    audio::setPaused(true);
    GoogleAdmobAds::ShowRectangleAd();
}

void GamePausePlayButton::resume() {
    GameDataScript::gamePlay();
    // Reactivates the gear panel, which pausing had switched off, before it is placed and moved.
    showHud(true);
    gearsPanel->setLocalPosition(gearsPanelHidden);
    slide(*pausePanel, pausePanelHiddenX);
    slide(*gearsPanel, gearsPanelShownX);
    audio::setPaused(false);
    GoogleAdmobAds::HideRectangleAd();
}

void GamePausePlayButton::showHud(bool on) {
    topHud->setActive(on);
    topRightHud->setActive(on);
    gearsPanel->setActive(on);
    touchWidgets->setActive(on);
    if (touchControls) touchControls->setActive(on);
    // Takes the opposite value: the shade is up exactly when the HUD is hidden.
    pauseShade->setActive(!on);
}

}  // namespace zel
