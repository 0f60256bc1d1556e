/*
 * Turns a queue of posted changes into one steady state per frame. Changes gather in pending until
 * onFrameBegin copies now to before, clears the sums of the last frame and applies the queue from
 * the front. Presses and releases are then found by comparing the two snapshots. The first change
 * that has to wait also holds back all behind it, mouse and wheel included, so the order of events
 * is kept.
 */
#include "platform/input/devices.h"

namespace zel {

bool Controls::isHeld(KeyCode key) const {
    // A negative code becomes a huge one here, so the one comparison below covers both ends.
    const auto code = static_cast<std::size_t>(key);
    return code < keys.size() && keys[code];
}

float Controls::axis(int index, int pad) const {
    return index >= 0 && index < input::axesPerPad && pad >= 0 && pad < input::padCount ? axes[pad][index] : 0;
}

void Devices::onFrameBegin() {
    // Has to precede the queue, since apply tells by comparing now with before whether a key has
    // already changed in this frame.
    before = now;
    mouseMoved = Vec2{0};
    wheel = 0;
    std::erase_if(fingers, [](const Finger& finger) { return finger.ended; });
    for (Finger& finger : fingers) {
        finger.began = false;
        finger.moved = Vec2{0};
    }

    const auto applyAny = [this](const auto& change) { return apply(change); };
    while (!pending.empty() && std::visit(applyAny, pending.front())) pending.pop_front();
    // Comes after the queue, as it sums up the pads' final state.
    mergePadButtons();
}

const Finger* Devices::findFinger(std::int64_t id) const {
    const auto match = std::ranges::find(fingers, id, &Finger::id);
    return match == fingers.end() ? nullptr : &*match;
}

bool Devices::apply(const KeyChange& change) {
    const int code = static_cast<int>(change.key);
    // A repeated down of a held key ends here, so it neither waits nor blocks the queue.
    if (change.key == KeyCode::None || now.keys[code] == change.down) return true;
    if (now.keys[code] != before.keys[code]) return false;
    now.keys[code] = change.down;
    return true;
}

bool Devices::apply(const AxisChange& change) {
    now.axes[change.pad][change.axis] = change.value;
    return true;
}

bool Devices::apply(const FingerChange& change) {
    const auto finger = std::ranges::find(fingers, change.id, &Finger::id);
    if (finger == fingers.end()) {
        // Only a down creates a finger. A move with an unknown id is dropped, as happens when the
        // mouse moves with no button pressed.
        if (change.phase == FingerPhase::down) {
            fingers.push_back({.id = change.id, .start = change.position, .position = change.position, .began = true});
        }
        return true;
    }
    // The ended finger stays listed for this frame, so a new down with its id waits, while late
    // moves and ups are dropped.
    if (finger->ended) return change.phase != FingerPhase::down;
    if (finger->began && change.phase == FingerPhase::up) return false;
    // Must be summed before position is overwritten: from 10 to 14 to 20 within one frame gives 4
    // + 6 = 10.
    finger->moved += change.position - finger->position;
    finger->position = change.position;
    finger->ended = change.phase == FingerPhase::up;
    return true;
}

bool Devices::apply(const MouseChange& change) {
    mouse = change.position;
    mouseMoved += change.moved;
    return true;
}

bool Devices::apply(const WheelChange& change) {
    wheel += change.notches;
    return true;
}

void Devices::mergePadButtons() {
    for (int button = 0; button < input::buttonsPerPad; ++button) {
        bool onAnyPad = false;
        // A shared button is let go only when no pad holds it any more.
        for (int pad = 0; pad < input::padCount; ++pad) onAnyPad |= now.isHeld(padButton(pad, button));
        now.keys[firstPadCode + button] = onAnyPad;
    }
}

bool input::isKeyHeld(KeyCode key) {
    return runSystem<Devices>().now.isHeld(key);
}

bool input::wasKeyPressed(KeyCode key) {
    return isKeyHeld(key) && !runSystem<Devices>().before.isHeld(key);
}

bool input::wasKeyReleased(KeyCode key) {
    return !isKeyHeld(key) && runSystem<Devices>().before.isHeld(key);
}

float input::rawAxis(int axis, int pad) {
    return runSystem<Devices>().now.axis(axis, pad);
}

}  // namespace zel
