#pragma once

#include "platform/scene.h"

namespace zel {

constexpr float poppedOutScale = 0.3f;

/// Springs a dialog or a line of text from small to full size, also while the game is paused.
void popIn(Object& object, float seconds = 0.5f);
void springTo(Object& object, float scale, float seconds);

}  // namespace zel
