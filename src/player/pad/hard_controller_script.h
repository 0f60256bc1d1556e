#pragma once

#include "platform/touch.h"
#include "player/pad/button_cursor.h"

namespace zel {

class RpgCharachterScript;

/// On "XGameControls": plays a mission by pad or keys. It drives the body, answers the dialogs, and is itself the
/// cursor that moves over the HUD's buttons. Outside hardware-key mode it does nothing.
class HardControllerScript final : public ButtonCursor {
public:
    static void describe(Type<HardControllerScript>& type);

    static inline bool isKeyForShooting = false;  ///< The right shoulder or the right mouse button is held.
    static inline bool isKeyForHUDGui = false;    ///< The left shoulder is held.

    Ref<TouchController> mouse;  ///< Two zones: a drag of the view, and the button that aims.

    void EnableControls() { isControlsEnabled = true; }
    void DisablePlayerUpdate() { isControlsEnabled = false; }
    /// Hides the cursor for good, too.
    void DisableControls();
    void HideHudCrosshairs();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;

    // hard_controller_script.cpp: the cursor and the dialogs

    void moveCursor(Direction direction) override;
    bool mayReach(const Object& button, Direction direction) const override;
    static bool answerDialogs();
    void takeInitialFocus();
    void focus(const Ref<Object>& button);
    void submit(const Ref<Object>& button);
    void useFocusedButton();
    void togglePause();

    // hard_controller_body.cpp

    void controlGame();
    void useWeapons();
    void useActionButton();
    void followMouse();
    void moveAndLook();

    bool isControlsEnabled = false;
    bool isCursorShown = true;
    bool isSliderOpen = false;
    bool firesOnRelease = false;  ///< The mouse aims, and the action button has not fired meanwhile.
    Ref<RpgCharachterScript> charControlScript;
    Ref<Object> pauseButton;
    Ref<Object> selectedButtonBeforePause;
    Ref<Object> diffuseButton;
    Ref<Object> sliderButtonCurrent;  ///< The slide button whose row the cursor opened.
};

}  // namespace zel
