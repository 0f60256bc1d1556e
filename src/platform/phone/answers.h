#pragma once

#include <functional>

namespace zel {

/// Runs `answer` at the start of a later frame, whatever the time scale or the scene is by then.
void answerLater(std::function<void()> answer, int delayFrames = 1);

}  // namespace zel
