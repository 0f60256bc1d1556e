#pragma once

#include "platform/touch.h"

namespace zel {

/// Lets the player spin a menu's character by dragging, or with the right stick.
class RotateCharScript final : public Component {
public:
    static void describe(Type<RotateCharScript>& type);

    static constexpr int ROTATE = 0;  ///< The zone that it reads.

    float rotationAngle = 180;

private:
    void onCreate() override;
    void onFrame() override;

    Ref<Object> player;
    Ref<TouchController> touchCtrl;
};

}  // namespace zel
