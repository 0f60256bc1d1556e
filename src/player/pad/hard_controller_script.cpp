/*
 * Runs the HUD cursor of a mission and shares out each frame between dialogs, body and cursor.
 * onFrame counts down the hold, lets a dialog take the press, and otherwise calls controlGame and
 * moveByPadAndArrows; onLateFrame then draws the cursor to the button they chose. Slide buttons
 * are clicked when a move reaches them with no row open, the bomb button on release, and others on
 * press. isSliderOpen and sliderButtonCurrent remember the open row, so that a move up or down can
 * close it.
 */
#include "player/pad/hard_controller_script.h"

#include "player/body/rpg_charachter_script.h"
#include "player/gear/bombs/place_bomb_button_script.h"
#include "player/pad/key_controls.h"
#include "player/pad/setup/x_control_setup.h"

namespace zel {
namespace {

constexpr int holdFrames = 7;
constexpr float firstFocusSeconds = 0.2f;
constexpr float followShare = 0.8f;
constexpr float settleShare = 0.2f;
const Vec3 startPosition{4.92f, 6.074f, -98.5f};
const Vec3 startScale{1.01f};
const Vec3 arrivalScale{1.3f, 1.3f, 1};

constexpr std::string_view resumeButton = "/HUDCamera/AnchorMidRight/pausePanel/buttons_play";
constexpr std::array firstFocusNames{"buttons_Gun1", "buttons_Armor0", "buttons_Armor1", "buttons_Armor2",
                                     "buttons_Armor3"};

struct Shortcut {
    std::string_view entry;
    std::string_view button;
};

/// The first whose button is there takes the press.
constexpr Shortcut dialogShortcuts[] = {
    {"Submit", "/HUDCamera/ChapterCompleteDialog/NextButton"},
    {"Submit", "/HUDCamera/RESULTDialog/NextButton"},
    {"Submit", "/HUDCamera/FAILEDDialog/RetryButton"},
    {"Submit", "/ControlsHelp/AnchorLowerCenter/buttonHelp_Close"},
    {"Cancel", "/HUDCamera/FAILEDDialog/QuitButton"},
    {"XB", "/ControlsHelp/GamePadImage/AnchorMidCenter/button_ControlRemap"},
};

bool isSlideButton(const Object& button) {
    return button.nameContains("buttonSlide");
}

bool isVertical(Direction direction) {
    return direction == Direction::up || direction == Direction::down;
}

}  // namespace

void HardControllerScript::describe(Type<HardControllerScript>& type) {
    using Self = HardControllerScript;
    type.inherit<ButtonCursor>();
    type.createOrder(-1);  // It lists the buttons before any of them hides itself.
    type.field("mouse", &Self::mouse).required();
    type.state("isControlsEnabled", &Self::isControlsEnabled);
    type.state("isSliderOpen", &Self::isSliderOpen);
    type.shared("isKeyForShooting", isKeyForShooting);
    type.shared("isKeyForHUDGui", isKeyForHUDGui);
    type.message("EnableControls", &Self::EnableControls);
    type.message("DisableControls", &Self::DisableControls);
    type.message("HideHudCrosshairs", &Self::HideHudCrosshairs);
}

void HardControllerScript::onCreate() {
    if (!KeyControls::isHardwareKeysEnabled) return;
    buttonList = scene::findAllWithTag("GameButton");
    buttonHoldCount = holdFrames;
    isControlsEnabled = true;
}

void HardControllerScript::onStart() {
    if (!KeyControls::isHardwareKeysEnabled) return;
    pauseButton = scene::find("/HUDCamera/AnchorTopRight/buttons_pause");
    object().setPosition(startPosition);
    object().setLocalScale(startScale);
    // The order counts: the focus is chosen first, and focus then sets the depth and the arrival
    // scale for it. If none was found, focus does nothing.
    after(firstFocusSeconds, [this] {
        takeInitialFocus();
        XControlSetup::LoadControlSettings(0);
        focus(selectedButton);
    });
}

void HardControllerScript::onFrame() {
    if (!KeyControls::isHardwareKeysEnabled) return;
    countDownHold();
    // Dialogs come first and work with the controls disabled. A press that answers one ends the
    // frame here, so it cannot also click the focused button.
    if (answerDialogs() || !isControlsEnabled) return;
    controlGame();
    moveByPadAndArrows();
}

void HardControllerScript::onLateFrame() {
    if (!KeyControls::isHardwareKeysEnabled) return;
    mouse->setEnabled(isControlsEnabled && !GameDataScript::isGamePaused);
    if (selectedButton) follow(followShare);
    // After an arrival at 1.3 the scale goes to 1.24, then 1.192, and so on down towards 1.
    object().setLocalScale(lerp(object().localScale(), Vec3{1}, settleShare));
    showFrame(isCursorShown && isClickable(selectedButton));
}

void HardControllerScript::DisableControls() {
    isCursorShown = false;
    isControlsEnabled = false;
}

bool HardControllerScript::answerDialogs() {
    return std::ranges::any_of(dialogShortcuts, [](const Shortcut& shortcut) {
        // click returns false for a missing or inactive button, which passes the same press on to
        // the next shortcut.
        return input::wasPressed(shortcut.entry) && click(scene::find(shortcut.button));
    });
}

void HardControllerScript::takeInitialFocus() {
    // The loop runs on after a match, so the last fitting button in the list gets the focus.
    for (const Ref<Object>& button : buttonList) {
        if (!button || !button->isActive() || std::ranges::count(firstFocusNames, button->name()) == 0) continue;
        selectedButton = button;
        object().setPosition(button->position());
    }
}

void HardControllerScript::focus(const Ref<Object>& button) {
    // A search may come back empty; the old focus then stays.
    if (!button) return;
    selectedButton = button;
    takeDepthOfFocus();
    object().setLocalScale(arrivalScale);
}

void HardControllerScript::submit(const Ref<Object>& button) {
    // The receiver is optional, so a button that handles no click is accepted quietly. Only a
    // missing or inactive one is noted.
    if (!click(button, Receiver::optional)) {
        ui::noteUnansweredClick((button ? button->path() : "no button") + " has the focus but is hidden");
    }
    startFocusCheck();
}

void HardControllerScript::useFocusedButton() {
    if (!selectedButton) return;
    // The bomb button is held, as by a finger: its click comes with the release.
    const bool isBomb = selectedButton->name() == "buttons_Bomb1";
    if (isBomb && input::wasPressed("Submit") && selectedButton->isActive()) {
        // The press just starts the hold; the click itself goes through submit when the key is
        // released.
        selectedButton->get<PlaceBombButtonScript>()->ButtonDown();
    }
    if (!(isBomb ? input::wasReleased("Submit") : input::wasPressed("Submit"))) return;

    isSliderOpen = false;
    // The focus check stands still during a pause, so it could not bring the cursor to the pause panel.
    if (selectedButton == pauseButton || selectedButton == scene::find(resumeButton)) return togglePause();
    submit(selectedButton);
}

void HardControllerScript::togglePause() {
    // The flag is read before the click. The focus moves to the resume button for the pause, and
    // afterwards returns to where it was.
    if (GameDataScript::isGamePaused) {
        click(scene::find(resumeButton));
        selectedButton = selectedButtonBeforePause;
    } else {
        selectedButtonBeforePause = selectedButton;
        click(pauseButton);
        selectedButton = scene::find(resumeButton);
    }
    startFocusCheck();
}

// Up and down pass over slide buttons, so these are reached sideways or by a search in any
// direction. A sideways move also stays in its row, which means exactly the same height as the
// focused button.
bool HardControllerScript::mayReach(const Object& button, Direction direction) const {
    if (direction == Direction::any) return true;
    if (isVertical(direction)) return !isSlideButton(button);
    if (direction == Direction::left && isSlideButton(button) && isSliderOpen) return false;
    return !selectedButton || button.position().y == selectedButton->position().y;
}

void HardControllerScript::moveCursor(Direction direction) {
    // The hold starts even if no button is found, so a failed move also waits 7 frames before the
    // next try.
    if (!beginMove(holdFrames)) return;
    const Ref<Object> next = nextButton(direction);
    if (!next) return;

    if (isSliderOpen && isVertical(direction)) {
        // A second click on the slide button closes the row that the first one opened.
        submit(sliderButtonCurrent);
        isSliderOpen = false;
    }
    if (isSlideButton(*next) && !isSliderOpen) {
        isSliderOpen = true;
        sliderButtonCurrent = next;
        // The focus stays where it was: the slide button opens its row, and a later move can go in
        // among the buttons.
        return submit(next);
    }
    // Getting the focused button back means that the narrow search failed, so the wide one, 4
    // instead of 0.4 to the side, has a try.
    focus(next == selectedButton ? nearestButton(direction, wideSpacing) : next);
}

}  // namespace zel
