#pragma once

#include "platform/scene.h"
#include "world/sounds.h"

namespace zel {

/// Plays its object's audio source once, when that first appears: for what a death leaves behind.
class LastCry final : public Component {
    void onStart() override { sounds::play(object()); }
};

}  // namespace zel
