#pragma once

#include "platform/ui.h"
#include "state/game_data.h"

namespace zel {

/// Goes one menu back, at once.
class SquareBackButton final : public ButtonHandler {
public:
    static void describe(Type<SquareBackButton>& type);

    /// The title scene is being returned to, and so plays its short entrance.
    static inline bool& isBackButton = GameDataScript::isBackButton;

    void Clicked() override;
};

}  // namespace zel
