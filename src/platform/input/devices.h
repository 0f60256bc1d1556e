#pragma once

#include <bitset>
#include <deque>
#include <variant>

#include "platform/input/key_names.h"
#include "platform/run.h"

namespace zel {

/// Positions are pixels from the bottom left.
struct Finger {
    std::int64_t id = 0;
    Vec2 start{0};
    Vec2 position{0};
    Vec2 moved{0};  ///< Since the last frame.
    bool began = false;
    bool ended = false;  ///< It is gone in the next frame.
};

enum class FingerPhase { down, move, up };

/// The keys and pad axes of one frame.
struct Controls {
    std::bitset<keyCodeCount> keys;
    std::array<std::array<float, input::axesPerPad>, input::padCount> axes{};

    bool isHeld(KeyCode key) const;
    float axis(int index, int pad) const;
};

/// What the player's hands do, frame by frame. A key or finger changes at most once in a frame, and whatever follows
/// waits for the next, so the briefest tap is still one frame down and one up.
class Devices final : public System {
public:
    struct KeyChange {
        KeyCode key;
        bool down;
    };
    struct AxisChange {
        int pad;
        int axis;
        float value;
    };
    struct FingerChange {
        std::int64_t id;
        FingerPhase phase;
        Vec2 position;
    };
    struct MouseChange {
        Vec2 position;
        Vec2 moved;
    };
    struct WheelChange {
        float notches;
    };
    using Change = std::variant<KeyChange, AxisChange, FingerChange, MouseChange, WheelChange>;

    void post(Change change) { pending.push_back(change); }
    void onFrameBegin() override;
    const Finger* findFinger(std::int64_t id) const;

    Controls now;
    Controls before;
    std::vector<Finger> fingers;
    Vec2 mouse{0};
    Vec2 mouseMoved{0};
    float wheel = 0;  ///< Notches away from the player.

private:
    // Each is false if the change has to wait for the next frame.
    bool apply(const KeyChange& change);
    bool apply(const AxisChange& change);
    bool apply(const FingerChange& change);
    bool apply(const MouseChange& change);
    bool apply(const WheelChange& change);
    void mergePadButtons();

    std::deque<Change> pending;
};

}  // namespace zel
