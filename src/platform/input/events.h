#pragma once

#include "platform/run.h"

union SDL_Event;

namespace zel {

/// The devices, the input manager, the buttons and the touch controls, in the order in which they read a frame's input.
void addInputSystems(Run& run);
void addInterfaceTypes(Registry& types);

namespace input {

/// Takes every event of the window's loop. Keys, mouse, fingers and pads count from the next frame; the rest is
/// ignored. Pads are only heard of once SDL's game controller subsystem runs.
void handleEvent(const SDL_Event& event);

}  // namespace input
}  // namespace zel
