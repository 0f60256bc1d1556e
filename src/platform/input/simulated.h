#pragma once

#include "platform/input/devices.h"

/// A player for tests. All of it enters as SDL events, where the window's do, and counts from the next frame.
/// Places are 0..1 from the top left of the screen.
namespace zel::simulated {

void finger(int id, FingerPhase phase, Vec2 place);
/// By SDL's name for the key; false if there is none such.
bool key(const std::string& name, bool down);

enum class MouseButton { left, right };
void mouseMove(Vec2 place);
void mouseButton(MouseButton button, bool down);
void mouseWheel(float notches);

// An SDL virtual pad, plugged in at its first use. False for a button or axis that it lacks.
bool padButton(int button, bool down);
bool padAxis(int axis, float value);
void unplugPad();

/// The place of a pixel counted from the bottom left.
Vec2 placeOf(Vec2 pixel);

}  // namespace zel::simulated
