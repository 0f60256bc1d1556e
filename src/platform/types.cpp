#include "platform/run.h"

namespace zel {

void addPlatformTypes([[maybe_unused]] Registry& types) {
    // Simulation.

    // Drawing and sound.

    // Interface.

    // Places.
}

// Hooks of one kind run in this order.
void addPlatformSystems([[maybe_unused]] Run& run) {
    // Input, then what reads it.

    // Services.

    // Tweens.

    // Animation.

    // Navigation and physics.

    // Effects and sound.
}

}  // namespace zel
