#pragma once

#include "platform/input.h"

namespace zel {

constexpr int firstPadCode = static_cast<int>(KeyCode::JoystickButton0);
constexpr int keyCodeCount = static_cast<int>(KeyCode::Joystick1Button0) + input::padCount * input::buttonsPerPad;
constexpr int mouseButtonCount = 7;

/// By the key's place, so that WASD is the same four keys on every keyboard.
KeyCode keyAtScancode(int scancode);
KeyCode mouseButton(int button);
bool isMouseButton(KeyCode key);
KeyCode padButton(int pad, int button);

bool equalIgnoringCase(std::string_view a, std::string_view b);

}  // namespace zel
