/*
 * Works out what an entry reads as from the state of the devices: held, just pressed, just
 * released, or a value from -1 to 1. Nothing is remembered here. Edges come from judging both of
 * the devices' frames with the same entry, and the caller stores the result of advanceDigital each
 * frame and passes it to valueOf.
 */
#include "platform/input/entry_values.h"

namespace zel {
namespace {

// At a sensitivity of 1, ten pixels in a frame reach the limit of 1.
constexpr float mouseAxisPerPixel = 0.1f;

float keyDirection(const AxisEntry& entry, const Controls& controls) {
    const bool positive = controls.isHeld(entry.positive) || controls.isHeld(entry.altPositive);
    const bool negative = controls.isHeld(entry.negative) || controls.isHeld(entry.altNegative);
    // Opposite keys held together cancel out to 0.
    return static_cast<float>(positive - negative);
}

float inverted(const AxisEntry& entry, float value) {
    return entry.invert ? -value : value;
}

/// Rises from 0 at the edge of the dead zone, so that fine aiming is possible.
float stickValue(const AxisEntry& entry, const Controls& controls) {
    const float raw = controls.axis(entry.axis, entry.joystick);
    const float deadZone = clamp01(entry.deadZone);
    // With a dead zone of 1 every raw value within -1..1 returns here, before the division by zero
    // below.
    if (std::abs(raw) <= deadZone) return 0;
    // A raw 0.6 with a dead zone of 0.2 gives 0.4 / 0.8 = 0.5, before sensitivity. The sign is put
    // back by copysign.
    return inverted(entry, std::copysign((std::abs(raw) - deadZone) / (1 - deadZone), raw) * entry.sensitivity);
}

}  // namespace

bool isDown(const AxisEntry& entry, const Controls& controls) {
    // The second binding is the keyboard's, and stays when the first is moved to a trigger.
    if (entry.type == InputType::AnalogButton) {
        // An analog button counts only at the full end of its axis, or at -1 if inverted.
        return inverted(entry, controls.axis(entry.axis, entry.joystick)) >= 1 || controls.isHeld(entry.altPositive);
    }
    return entry.type == InputType::Button && (controls.isHeld(entry.positive) || controls.isHeld(entry.altPositive));
}

bool wentDown(const AxisEntry& entry, const Devices& devices) {
    return isDown(entry, devices.now) && !isDown(entry, devices.before);
}

bool wentUp(const AxisEntry& entry, const Devices& devices) {
    return !isDown(entry, devices.now) && isDown(entry, devices.before);
}

float advanceDigital(const AxisEntry& entry, float value, const Controls& controls) {
    const float target = keyDirection(entry, controls);
    // With snap, turning round starts from the centre: at 0.8 with a target of -1 the product is
    // negative, so the value drops to 0 first.
    if (entry.snap && target * value < 0) value = 0;
    // Both rates are per second: a sensitivity of 3 takes a third of a second from 0 to 1, and
    // gravity rules the way back once no direction is held.
    return moveTowards(value, target, (target == 0 ? entry.gravity : entry.sensitivity) * time::frameSeconds);
}

float valueOf(const AxisEntry& entry, float digitalValue, const Devices& devices) {
    float value = 0;
    if (entry.type == InputType::AnalogAxis) {
        // Keys add to the stick without inversion or sensitivity, and the clamp below limits the
        // sum.
        value = stickValue(entry, devices.now) + keyDirection(entry, devices.now);
    } else if (entry.type == InputType::DigitalAxis) {
        // Inverted only on reading, so the stored value keeps following the keys' own direction.
        value = inverted(entry, digitalValue);
    } else if (entry.type == InputType::MouseAxis) {
        const float pixels = entry.axis == 0 ? devices.mouseMoved.x : devices.mouseMoved.y;
        value = inverted(entry, pixels * mouseAxisPerPixel * entry.sensitivity);
    }
    return std::clamp(value, -1.0f, 1.0f);
}

}  // namespace zel
