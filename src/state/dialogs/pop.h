#pragma once

#include "platform/scene.h"

namespace zel {

/// Springs a dialog or a line of text from small to full size, also while the game is paused.
void popIn(Object& object, float seconds = 0.5f);

}  // namespace zel
