/*
 * Handles taps on the controller setup screen: switching remap mode, leaving the screen, choosing
 * a binding to change and turning pages. The mode is a flag shared through XControlSetup, and a
 * pictured button starts a scan only while it is on. Which action or entry a tap means is read
 * from the object's name, so those names must match the strings here.
 */
#include "player/pad/setup/setup_buttons.h"

#include "state/game_data.h"

namespace zel {
namespace {

struct RemapTarget {
    std::string_view object;
    std::string_view entry;
    RebindType type = RebindType::GamepadButton;
    bool allowAnalogButton = false;
};

// A row without a type is a plain button. The rows ending in `true` also accept an axis direction,
// and the stick rows accept nothing but an axis.
constexpr RemapTarget remapTargets[] = {
    {"button_A", "Submit"},
    {"button_B", "Cancel"},
    {"button_X", "XB"},
    {"button_Y", "YB"},
    {"button_START", "START"},
    {"button_BACK", "BACK"},
    {"button_LB", "LB", RebindType::GamepadButton, true},
    {"button_RB", "RB", RebindType::GamepadButton, true},
    {"button_HAT_LEFT", "DPAD_LEFT", RebindType::GamepadButton, true},
    {"button_HAT_RIGHT", "DPAD_RIGHT", RebindType::GamepadButton, true},
    {"button_HAT_DOWN", "DPAD_DOWN", RebindType::GamepadButton, true},
    {"button_HAT_UP", "DPAD_UP", RebindType::GamepadButton, true},
    {"button_AL_H", "Horizontal", RebindType::GamepadAxis},
    {"button_AL_V", "Vertical", RebindType::GamepadAxis},
    {"button_AR_H", "Horizontal_AnalogR", RebindType::GamepadAxis},
    {"button_AR_V", "Vertical_AnalogR", RebindType::GamepadAxis},
};

Ref<XControlSetup> controlSetup() {
    return scene::find<XControlSetup>("XControlSetup");
}

}  // namespace

void ButtonControllerRemap::Clicked() {
    if (name() == "RemapButton") {
        toggleRemapMode();
    } else if (name() == "DoneButton") {
        GameDataScript::isBackButton = true;
        const std::string& mission = GameDataScript::savedCurrentMissionScene;
        scene::load(mission.empty() ? "MainScene" : mission);
    }
}

void ButtonControllerRemap::toggleRemapMode() {
    // Flips the shared flag first, then brings the caption and the colliders into line with it.
    const bool on = XControlSetup::isRemapMode = !XControlSetup::isRemapMode;
    object().getBelow<Text>()->text = on ? "Save" : "Remap";
    controlSetup()->SetButtonColliders(on);
    // Leaving remap mode writes the bindings to controller 0's file; entering it writes nothing.
    if (!on) XControlSetup::SaveControlSettings(0);
}

void RemapButtonScript::Clicked() {
    const auto target = std::ranges::find(remapTargets, name(), &RemapTarget::object);
    if (!XControlSetup::isRemapMode || target == std::end(remapTargets)) return;
    // A missing entry comes back null, and StartInputScanDelayed then ends without opening the
    // dialog.
    AxisEntry* entry = input::findEntry("Gamepad", target->entry);
    startTask(controlSetup()->StartInputScanDelayed(entry, target->type, target->allowAnalogButton));
}

void SetupPageButton::describe(Type<SetupPageButton>& type) {
    type.inherit<ButtonHandler>();
    type.field("page", &SetupPageButton::page).required();
    type.field("mark", &SetupPageButton::mark).required();
}

void SetupPageButton::Clicked() {
    // The loop includes this tab, so the tabs must share a parent for exactly one page to stay
    // open.
    for (const Ref<SetupPageButton>& tab : object().parent()->getAllBelow<SetupPageButton>()) {
        tab->page->setActive(tab.get() == this);
        tab->mark->setActive(tab.get() == this);
    }
}

}  // namespace zel
