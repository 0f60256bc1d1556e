#pragma once

#include "platform/input.h"

namespace zel {

/// What a scan looks for.
enum class RebindType { Keyboard, GamepadButton, GamepadAxis };

constexpr std::array<std::string_view, 3> enumNames(RebindType) {
    return {"Keyboard", "GamepadButton", "GamepadAxis"};
}

/// What the setup screen and the rebind widget both do with a scan.
namespace rebinding {

ScanKind scanKinds(RebindType type, bool allowAnalogButton);
/// A pad's button, or Backspace.
bool suitsPadButton(KeyCode key);
/// Backspace clears a binding.
KeyCode keyToStore(KeyCode scanned);
void bindAnalogButton(AxisEntry& entry, const ScanResult& result);
/// An entry of another type keeps its binding.
void bindAxis(AxisEntry& entry, const ScanResult& result);

/// Empty for none.
std::string keyLabel(KeyCode key);
std::string axisLabel(const AxisEntry& entry);
/// With the sign of its direction: "-4th".
std::string analogButtonLabel(const AxisEntry& entry);

}  // namespace rebinding
}  // namespace zel
