/*
 * Turns fingers and keys into tilt, angle, presses and drags, once a frame in read. Both kinds of
 * widget call keepFingers first, which drops the fingers that have ended and gives the one to
 * follow. The count they then set is what isPressed tells until the next read or release.
 */
#include "platform/input/devices.h"
#include "platform/screen.h"
#include "platform/touch/touch_system.h"
#include "platform/ui/stage.h"

namespace zel {
namespace {

constexpr float walkingTilt = 0.5f;

// Both axes are divided by the width, so a diagonal drag keeps its direction. Half the width gives
// 6.4, at 1280 pixels as at 2560.
Vec2 centimetres(Vec2 pixels) {
    return Vec2(pixels.x, -pixels.y) * touch::screenWidthCentimetres /
           static_cast<float>(std::max(screen::size().x, 1));
}

}  // namespace

void TouchWidget::describe(Type<TouchWidget>& type) {
    type.field("radius", &TouchWidget::radius);
    type.field("size", &TouchWidget::size);
    type.state("fingerCount", &TouchWidget::count);
}

void TouchWidget::release() {
    fingers.clear();
    count = 0;
}

void TouchWidget::onDisable() {
    release();
}

bool TouchWidget::covers(Vec2 pixel) const {
    if (radius == 0 && size == Vec2{0}) return true;
    const std::optional<Vec2> point = pointOnPlane(object(), pixel);
    // A positive radius wins over the size. The rectangle is centred: a size of (4, 2) reaches
    // from (-2, -1) to (2, 1).
    return point && (radius > 0 ? length(*point) <= radius : Rect{-size / 2.0f, size / 2.0f}.contains(*point));
}

const Finger* TouchWidget::keepFingers(bool listening) {
    const Devices& devices = runSystem<Devices>();
    std::erase_if(fingers, [&](std::int64_t id) {
        const Finger* finger = devices.findFinger(id);
        return !listening || !finger || finger->ended;
    });
    // The first is the oldest, since new fingers are added at the end. Those that remain were all
    // found just above.
    return fingers.empty() ? nullptr : devices.findFinger(fingers.front());
}

void TouchStick::describe(Type<TouchStick>& type) {
    type.inherit<TouchWidget>();
    type.field("travel", &TouchStick::travel);
    type.field("knob", &TouchStick::knob);
    type.field("up", &TouchStick::up);
    type.field("down", &TouchStick::down);
    type.field("left", &TouchStick::left);
    type.field("right", &TouchStick::right);
    type.field("walk", &TouchStick::walk);
    type.state("tilt", &TouchStick::lastTilt);
    type.state("angle", &TouchStick::lastAngle);
}

Vec2 TouchStick::keyDeflection() const {
    const auto held = [](Key key) { return input::isKeyHeld(key.code); };
    // Opposite keys cancel out. Up with right gives about (0.71, 0.71), so a diagonal tilts no
    // further than a single key.
    return normalized(Vec2(held(right) - held(left), held(up) - held(down))) * (held(walk) ? walkingTilt : 1);
}

void TouchStick::read(bool listening) {
    Vec2 deflection = listening ? keyDeflection() : Vec2{0};
    const Finger* finger = keepFingers(listening);
    // A finger overrides the keys. With a travel of 0.55, one that is 0.275 from the centre gives
    // half a tilt.
    if (finger) deflection = pointOnPlane(object(), finger->position).value_or(Vec2{0}) / travel;

    count = finger || deflection != Vec2{0};
    // A finger may slide past the travel; the tilt then stays at 1, and the knob below stops at
    // the travel too.
    lastTilt = clamp01(length(deflection));
    if (lastTilt > 0) lastAngle = wrapAngle(headingOf({deflection.x, 0, deflection.y}));
    if (knob) knob->setLocalPosition({normalized(deflection) * lastTilt * travel, knob->localPosition().z});
}

void TouchZone::describe(Type<TouchZone>& type) {
    type.inherit<TouchWidget>();
    type.field("key", &TouchZone::key);
    type.field("takesFingers", &TouchZone::takesFingers);
    type.field("isDrawn", &TouchZone::isDrawn);
    type.field("pressedScale", &TouchZone::pressedScale);
}

void TouchZone::read(bool listening) {
    const Finger* finger = keepFingers(listening);
    const bool keyHeld = listening && input::isKeyHeld(key.code);
    count = static_cast<int>(fingers.size()) + keyHeld;

    // A key that was down before the zone began to listen holds it, but does not press it anew.
    pressedNow = !wasHeld && (finger || (keyHeld && input::wasKeyPressed(key.code)));
    // A release from outside clears the count but not wasHeld, so a zone that was let go by hiding
    // still reports it here at its next read.
    releasedNow = wasHeld && count == 0;
    // Set only after both comparisons above, which need the last frame's state.
    wasHeld = count > 0;

    dragNow = finger ? centimetres(finger->moved) : Vec2{0};
    if (keyHeld && isMouseButton(key.code)) {
        dragNow = centimetres(runSystem<Devices>().mouseMoved);
        // The system forgets this wish each frame, so it is repeated for as long as the button is
        // held.
        runSystem<TouchSystem>().holdMouse();
    }
    if (wasHeld) runSystem<Stage>().drawScaled(object(), pressedScale);
}

}  // namespace zel
