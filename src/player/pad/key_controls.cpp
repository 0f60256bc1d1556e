/*
 * Drives the menus' cursor and switches to hardware-key mode once navigation is used. onFrame
 * tries the shortcuts for going on and back; if none clicks a button, navigate reads Submit, the
 * stick, the pad and the arrows. Moves, and a Submit without a focus, end in goToSelectedButton,
 * which picks a button if there is none and sets the mode. onLateFrame then glides to the focus
 * and shows the frame while its button can be clicked.
 */
#include "player/pad/key_controls.h"

#include "player/pad/setup/x_control_setup.h"

namespace zel {
namespace {

constexpr float firstFocusSeconds = 4.3f;
constexpr int holdFrames = 10;
constexpr float followShare = 0.5f;

constexpr std::array onwardButtons{"PlayButton", "NextButton"};
/// The dialogs come before the scene's own button.
constexpr std::array backButtons{"UpgradeDialog/CancelButton",
                                 "WeaponsUpgrades/BackButton",
                                 "WeaponsSelection/BackButton",
                                 "AmmoSelection/BackButton",
                                 "LifeBattDialog/BackButton",
                                 "MoreZadeDirudo/BackButton",
                                 "BackButton"};

}  // namespace

void KeyControls::describe(Type<KeyControls>& type) {
    type.inherit<ButtonCursor>();
    type.shared("isHardwareKeysEnabled", isHardwareKeysEnabled);
}

void KeyControls::onStart() {
    if (isHardwareKeysEnabled) {
        after(firstFocusSeconds, [this] {
            // If the player has already navigated within these 4.3 seconds, the focus is left
            // where it was put.
            if (!cancelDelaySetSelect) goToSelectedButton();
        });
    }
    XControlSetup::LoadControlSettings(0);
}

void KeyControls::onFrame() {
    // Ends the frame, so the press that worked a shortcut cannot also bring up the cursor or click
    // the focused button.
    if (answerShortcuts()) return startFocusCheck();
    navigate();
    countDownHold();
}

void KeyControls::onLateFrame() {
    if (hasFocus()) follow(followShare);
    showFrame(hasFocus() && isClickable(selectedButton));
}

bool KeyControls::answerShortcuts() {
    const auto clickByPath = [](const char* path) {
        const Ref<Object> button = scene::find(fmt::format("/Main Camera/HUDCamera/{}", path));
        // Asking isClickable first keeps a shortcut from reaching a button that is covered, such
        // as one behind an open dialog.
        return isClickable(button) && click(button);
    };
    if (input::wasPressed("START") && std::ranges::any_of(onwardButtons, clickByPath)) return true;
    // The search stops at the first button that takes the click, so one press closes one dialog
    // and leaves the scene's own button for the next.
    return (input::wasPressed("BACK") || input::wasPressed("Cancel")) && std::ranges::any_of(backButtons, clickByPath);
}

void KeyControls::navigate() {
    if (input::wasPressed("Cancel") && isHardwareKeysEnabled && !selectedButton) goToSelectedButton();
    if (input::wasPressed("Submit")) submit();
    if (input::wasReleased("Submit")) releaseSubmit();
    moveByStick(input::axis("Horizontal"), input::axis("Vertical"));
    moveByPadAndArrows();
}

void KeyControls::submit() {
    // The first press only brings up the cursor, so nothing is clicked before the player can see
    // what has the focus.
    if (!selectedButton) return goToSelectedButton();
    if (isClickable(selectedButton)) {
        click(selectedButton, Receiver::optional);
    } else {
        ui::noteUnansweredClick(selectedButton->path() + " has the focus but cannot be clicked");
    }
    startFocusCheck();
}

void KeyControls::releaseSubmit() {
    if (!selectedButton) return goToSelectedButton();
    const Ref<Button> item = selectedButton->get<Button>();
    // Sent without a test of whether the button can still be clicked, since the press may have
    // hidden or covered it.
    selectedButton->send("Release", Ref<Entity>(item), Receiver::optional);
    if (item) item->playUpSound();
    startFocusCheck();
}

void KeyControls::moveCursor(Direction direction) {
    if (!beginMove(holdFrames)) return;
    const Ref<Object> next = nextButton(direction);
    // Without a focus, any button found is taken at once. The wide search runs when the narrow one
    // gave back the focus, or when both are null.
    selectedButton = next == selectedButton ? nearestButton(direction, wideSpacing) : next;
    goToSelectedButton();
}

void KeyControls::goToSelectedButton() {
    if (!selectedButton && !buttonList.empty()) selectedButton = buttonList.front();
    if (!selectedButton) return;
    takeDepthOfFocus();

    // A list scrolls only to the panel among whose children it finds the cursor.
    if (isClickable(selectedButton)) {
        const Ref<Object> home = object().parent();
        object().setParent(selectedButton);
        selectedButton->send("ScrollContainer", Receiver::optional);
        // The cursor goes back at once: left under the button, it would be switched off when the
        // button is hidden.
        object().setParent(home);
    }
    // Reached only with a button in focus, so a menu with an empty list does not leave touch mode.
    isHardwareKeysEnabled = true;
    cancelDelaySetSelect = true;
}

}  // namespace zel
