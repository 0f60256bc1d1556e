#pragma once

#include "platform/ui.h"

namespace zel {

/// Moves its object up on a screen that is taller than 16:9, and down on a wider one.
class HudScript final : public Component {
    void onStart() override;
    void place();
};

/// Moves a menu's model, and "CirclePlane" under it, sideways by the screen's shape.
class MovePlayerModelOnScreenSize final : public Component {
    void onStart() override;
};

/// Shows the time since the scene was loaded.
class HudGameTimer final : public Component {
public:
    static void describe(Type<HudGameTimer>& type);

    Ref<Text> timerText;
    float elapsedTime = 0;

private:
    void onFrame() override;
};

/// Switches its camera's object off and on again at its start.
class HudCameraRedraw final : public Component {
    void onStart() override;
};

}  // namespace zel
