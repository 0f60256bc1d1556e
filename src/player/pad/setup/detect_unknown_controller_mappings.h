#pragma once

#include "platform/ui.h"

namespace zel {

/// Shows what a pad reports, for one whose layout the game does not know.
class DetectUnknownControllerMappings final : public Component {
public:
    static void describe(Type<DetectUnknownControllerMappings>& type);

    /// Each has a child for every axis or button, in order, with a label named "Value".
    Ref<Object> axes, buttons;

private:
    void onFrame() override;
};

}  // namespace zel
