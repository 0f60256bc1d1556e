#pragma once

#include "platform/ui.h"

namespace zel {

/// "buttons_googleplay", "achievementsButton" and "leaderboardsButton": each opens its screen, or else signs in.
class GPlayLoginButton final : public ButtonHandler {
public:
    static void describe(Type<GPlayLoginButton>& type) { type.inherit<ButtonHandler>(); }

    void Clicked() override;
};

}  // namespace zel
