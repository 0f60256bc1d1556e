#pragma once

#include "platform/input/devices.h"
#include "platform/ui/stage.h"

namespace zel {

/// What lies under a pixel: the nearest button, and the scroll area that a drag from there would move.
struct PointerTarget {
    Ref<Button> button;
    Ref<ScrollArea> area;

    static PointerTarget at(Vec2 pixel);
};

/// Takes fingers, keys and the wheel to the buttons and scroll areas.
class Pointers final : public System {
public:
    void onFrameBegin() override;
    bool holds(std::int64_t finger) const;
    /// What the finger took when it came down, while it still has it.
    PointerTarget heldBy(std::int64_t finger) const;

private:
    struct Grip {
        std::int64_t finger;
        PointerTarget target;
        bool isDragging = false;
    };
    struct KeyGrip {
        KeyCode key;
        Ref<Button> button;
    };

    void begin(const Finger& finger);
    void move(Grip& grip, const Finger& finger);
    void end(const Grip& grip, const Finger& finger);
    void pressByKeys();
    void releaseByKeys();
    void turnWheel(const Devices& devices);

    std::vector<Grip> grips;
    std::vector<KeyGrip> keyGrips;
};

}  // namespace zel
