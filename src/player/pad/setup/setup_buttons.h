#pragma once

#include "player/pad/setup/x_control_setup.h"

namespace zel {

/// On "RemapButton", which turns remap mode on and off, and on "DoneButton".
class ButtonControllerRemap final : public ButtonHandler {
public:
    static void describe(Type<ButtonControllerRemap>& type) { type.inherit<ButtonHandler>(); }

    void Clicked() override;

private:
    void toggleRemapMode();
};

/// On each pictured button and stick axis: starts the scan for the entry that its name stands for.
class RemapButtonScript final : public ButtonHandler {
public:
    static void describe(Type<RemapButtonScript>& type) { type.inherit<ButtonHandler>(); }

    void Clicked() override;
};

/// A tab: it shows its own page, and hides those of the tabs beside it.
class SetupPageButton final : public ButtonHandler {
public:
    static void describe(Type<SetupPageButton>& type);

    Ref<Object> page;
    Ref<Object> mark;  ///< Shown along with the page.

    void Clicked() override;
};

}  // namespace zel
