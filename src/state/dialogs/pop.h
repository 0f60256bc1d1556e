#pragma once

#include "platform/scene.h"

namespace zel {

/// Springs a dialog or a line of text from small to full size, also while the game is paused.
void popIn(Object& object, float seconds = 0.5f);
void springTo(Object& object, float scale, float seconds);

/// Brings a menu's dialog to the middle of the screen.
void showDialog(Object& dialog);
/// Shrinks it, and has `owner` park it off screen a moment later.
void parkDialog(Component& owner, Object& dialog, Vec3 parkingPlace);

}  // namespace zel
