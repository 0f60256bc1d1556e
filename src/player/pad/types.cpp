/*
 * Registers the pad's help, key control, setup and rebinding components in the registry that the
 * caller passes in.
 */
#include "player/pad/types.h"

#include "player/pad/controls_help.h"
#include "player/pad/hard_controller_script.h"
#include "player/pad/key_controls.h"
#include "player/pad/setup/detect_unknown_controller_mappings.h"
#include "player/pad/setup/entrances.h"
#include "player/pad/setup/rebind_pad_keys.h"
#include "player/pad/setup/setup_buttons.h"

namespace zel {

// The registered names are separate strings, so renaming a class in code leaves its registered
// name as it was.
void addPadTypes(Registry& types) {
    types.add<HardControllerScript>("HardControllerScript");
    types.add<KeyControls>("KeyControls");
    types.add<ControlsHelpScript>("ControlsHelpScript");
    types.add<ButtonCloseControlsHelp>("ButtonCloseControlsHelp");

    types.add<ButtonGotoControllermap>("ButtonGotoControllermap");
    types.add<ControllerButtonmark>("ControllerButtonmark");
    // This class and DialogControlRemap are reached through setup_buttons.h, which includes the
    // setup screen's header.
    types.add<XControlSetup>("XControlSetup");
    types.add<DialogControlRemap>("DialogControlRemap");
    types.add<ButtonControllerRemap>("ButtonControllerRemap");
    types.add<RemapButtonScript>("RemapButtonScript");
    types.add<SetupPageButton>("SetupPageButton");
    types.add<RebindPadKeys>("RebindPadKeys");
    types.add<DetectUnknownControllerMappings>("DetectUnknownControllerMappings");
}

}  // namespace zel
