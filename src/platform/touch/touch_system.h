#pragma once

#include "platform/run.h"
#include "platform/touch.h"

namespace zel {

/// Hands the fingers that no button took to the touch controllers.
class TouchSystem final : public System {
public:
    void add(TouchController& controller) { controllers.emplace_back(controller); }
    /// The widget that a new finger there would go to.
    Ref<TouchWidget> widgetAt(Vec2 pixel) const;
    /// The widget that has the finger now.
    Ref<TouchWidget> widgetHeldBy(std::int64_t finger) const;
    /// For this frame the mouse drags a zone, and must not stop at the window's edge.
    void holdMouse() { wantsMouse = true; }

    void onFrameBegin() override;
    void onFrameEnd() override;

private:
    std::vector<Ref<TouchController>> controllers;
    bool wantsMouse = false;
    bool holdsMouse = false;
};

}  // namespace zel
