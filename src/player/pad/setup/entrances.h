#pragma once

#include "player/pad/key_controls.h"

namespace zel {

constexpr std::string_view controllerSetupScene = "ControllerSetupMenu";

/// A menu's button that opens the controller setup screen.
class ButtonGotoControllermap final : public ButtonHandler {
public:
    static void describe(Type<ButtonGotoControllermap>& type) { type.inherit<ButtonHandler>(); }

    void Clicked() override { scene::load(controllerSetupScene); }
};

/// A hint at a pad button, which only those who play by pad or keys see.
class ControllerButtonmark final : public Component {
private:
    void onStart() override { object().setActive(KeyControls::isHardwareKeysEnabled); }
};

}  // namespace zel
