/*
 * Holds the rules for turning a scan result into a binding and a binding into label text. The
 * functions keep no state and change only the entry passed to them.
 */
#include "player/pad/setup/rebinding.h"

namespace zel::rebinding {
namespace {

constexpr std::array<const char*, input::axesPerPad> axisNames{"X",   "Y",   "3rd", "4th", "5th",
                                                               "6th", "7th", "8th", "9th", "10th"};

}  // namespace

ScanKind scanKinds(RebindType type, bool allowAnalogButton) {
    if (type == RebindType::Keyboard) return ScanKind::key;
    if (type == RebindType::GamepadAxis) return ScanKind::joystickAxis;
    // A button scan takes keys too, which lets Backspace through to clear the binding.
    return ScanKind::key | ScanKind::joystickButton | (allowAnalogButton ? ScanKind::joystickAxis : ScanKind::none);
}

bool suitsPadButton(KeyCode key) {
    return key >= KeyCode::JoystickButton0 || key == KeyCode::Backspace;
}

KeyCode keyToStore(KeyCode scanned) {
    return scanned == KeyCode::Backspace ? KeyCode::None : scanned;
}

void bindAnalogButton(AxisEntry& entry, const ScanResult& result) {
    entry.type = InputType::AnalogButton;
    // A value of -0.8 on axis 3 sets `invert`, and the label becomes "-4th".
    entry.invert = result.axisValue < 0;
    entry.joystick = result.joystick;
    entry.axis = result.joystickAxis;
}

void bindAxis(AxisEntry& entry, const ScanResult& result) {
    if (entry.type != InputType::AnalogAxis) return;
    entry.joystick = result.joystick;
    entry.axis = result.joystickAxis;
}

std::string keyLabel(KeyCode key) {
    return key == KeyCode::None ? "" : input::keyName(key);
}

std::string axisLabel(const AxisEntry& entry) {
    // Axes count from 0, so 0 gives "X" and 3 gives "4th"; `at` throws for an index outside the
    // table.
    return axisNames.at(entry.axis);
}

std::string analogButtonLabel(const AxisEntry& entry) {
    return (entry.invert ? "-" : "+") + axisLabel(entry);
}

}  // namespace zel::rebinding
