#pragma once

#include "platform/run.h"
#include "platform/window.h"

namespace zel {

/// Chooses how much of the window's resolution the 3D pass gets, from how long frames take.
class SceneScale {
public:
    /// `floor` is the least scale that the game allows.
    void noteFrame(float workSeconds, float floor);
    float value() const { return scale; }

private:
    float scale = 1;
    int lateFrames = 0;
    int easyFrames = 0;
};

/// Runs thirty frames a second until the game or the player ends it. A slow machine leaves some of them undrawn.
void runFrames(Run& run, Window& window);

}  // namespace zel
