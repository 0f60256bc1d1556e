#pragma once

#include "platform/scene.h"

namespace zel {

/// Plays a mission by pad or keys.
class HardControllerScript final : public Component {
public:
    static void describe(Type<HardControllerScript>& type) { type.shared("isKeyForShooting", isKeyForShooting); }

    static inline bool isKeyForShooting = false;  ///< The right shoulder is held.
};

}  // namespace zel
