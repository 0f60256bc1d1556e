#pragma once

#include "state/game_data.h"

namespace zel {

/// The menus' cursor for pad and keys.
class KeyControls final : public Component {
public:
    static void describe(Type<KeyControls>& type) { type.shared("isHardwareKeysEnabled", isHardwareKeysEnabled); }

    /// Once on, the game is played by pad or keys for the rest of the run, and the touch controls stay hidden.
    static inline bool& isHardwareKeysEnabled = GameDataScript::isHardwareKeysEnabled;
};

}  // namespace zel
