/*
 * Shows a page on the controls when a mission starts, freezes the game behind it and gives control
 * back on closing. onCreate hides both pages, then onStart shows the one for the input mode, turns
 * the HUD controls off and stops time a moment later. The close button undoes this through
 * ShowGameHud. The remap button instead restarts time, notes the current scene's name and loads
 * the setup scene.
 */
#include "player/pad/controls_help.h"

#include "player/pad/setup/entrances.h"

namespace zel {
namespace {

constexpr float freezeAfterSeconds = 0.2f;

}  // namespace

void ControlsHelpScript::describe(Type<ControlsHelpScript>& type) {
    type.field("helpForScreenControls", &ControlsHelpScript::helpForScreenControls).required();
    type.field("helpForGamepadControls", &ControlsHelpScript::helpForGamepadControls).required();
    type.startOrder(1);  // The touch controls switch themselves on at their start.
}

void ControlsHelpScript::onCreate() {
    screenControls = scene::find<RpgCharacterControlScript>("_GAME_STATE");
    hardControls = scene::find<HardControllerScript>("XGameControls");
    helpForScreenControls->setActive(false);
    helpForGamepadControls->setActive(false);
}

void ControlsHelpScript::onStart() {
    (KeyControls::isHardwareKeysEnabled ? helpForGamepadControls : helpForScreenControls)->setActive(true);
    DisableGameHud();
    after(freezeAfterSeconds, [] { time::setScale(0); });
}

void ControlsHelpScript::DisableGameHud() {
    GameDataScript::isScreenControlsOff = true;
    screenControls->hideControls();
    // This stops the pad from driving the character, but its dialog shortcuts still run, so a
    // press can close the page.
    if (KeyControls::isHardwareKeysEnabled) hardControls->DisablePlayerUpdate();
}

void ControlsHelpScript::ShowGameHud() {
    time::setScale(1);
    GameDataScript::isScreenControlsOff = false;
    screenControls->showControls();
    object().setActive(false);
    if (KeyControls::isHardwareKeysEnabled) hardControls->EnableControls();
}

void ButtonCloseControlsHelp::onCreate() {
    controlsHelp = scene::find<ControlsHelpScript>("ControlsHelp");
}

void ButtonCloseControlsHelp::onStart() {
    // Drops a name left by an earlier trip to the setup scene; only the remap button fills it
    // again.
    GameDataScript::savedCurrentMissionScene.clear();
}

void ButtonCloseControlsHelp::Clicked() {
    // Both buttons carry this same handler, so the object's name decides, and renaming either one
    // breaks its click.
    if (name() == "buttonHelp_Close") {
        controlsHelp->ShowGameHud();
    } else if (name() == "button_ControlRemap") {
        controlsHelp->stopTasks();  // A freeze in this last frame would carry over to the setup screen.
        time::setScale(1);
        GameDataScript::savedCurrentMissionScene = scene::currentName();
        scene::load(controllerSetupScene);
    }
}

}  // namespace zel
