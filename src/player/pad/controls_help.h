#pragma once

#include "player/controls/rpg_character_control_script.h"
#include "player/pad/hard_controller_script.h"

namespace zel {

/// On "ControlsHelp": opens a mission with a page on its controls, and holds the game until that is closed.
class ControlsHelpScript final : public Component {
public:
    static void describe(Type<ControlsHelpScript>& type);

    Ref<Object> helpForScreenControls;
    Ref<Object> helpForGamepadControls;

    void DisableGameHud();
    void ShowGameHud();

private:
    void onCreate() override;
    void onStart() override;

    Ref<RpgCharacterControlScript> screenControls;
    Ref<HardControllerScript> hardControls;
};

/// On "buttonHelp_Close" and "button_ControlRemap".
class ButtonCloseControlsHelp final : public ButtonHandler {
public:
    static void describe(Type<ButtonCloseControlsHelp>& type) { type.inherit<ButtonHandler>(); }

    void Clicked() override;

private:
    void onCreate() override;
    void onStart() override;

    Ref<ControlsHelpScript> controlsHelp;
};

}  // namespace zel
