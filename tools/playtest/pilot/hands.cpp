/*
 * Turns wishes such as a heading or a button into the moves of three simulated fingers: one on the
 * walking stick, one swiping the view and one pressing or aiming. Each finger remembers whether it
 * is down and where, and put, drag and lift keep that in step with what the input was told. No
 * frame is run here; the caller runs one between calls for them to take effect.
 */
#include "playtest/pilot/hands.h"

#include "platform/input/simulated.h"
#include "platform/screen.h"
#include "playtest/script.h"

namespace zel::playtest {
namespace {

// Degrees for each centimetre of drag, as the controls have them.
constexpr float viewTurnRate = 40;
const Vec2 aimTurnRate{10, 13};

// Degrees a frame: a brisk thumb, not an instant one.
constexpr float fastestViewTurn = 14;
constexpr float fastestAimTurn = 6;

const Vec2 freeScreen{0.6f, 0.4f};
constexpr float longestSwipe = 0.2f;

Vec2 placeOn(const Object& widget, Vec2 offset = Vec2{0}) {
    const Ref<Camera> camera = ui::cameraOf(widget);
    if (!camera) throw LineFailed(widget.path() + " is not on the screen");
    return simulated::placeOf(Vec2(camera->worldToScreen(widget.toWorld({offset, 0}))));
}

}  // namespace

// A new finger lands on the middle of the stick and then moves out, so the stick is taken before
// it is tilted. With the camera at 90, a heading of 100 is pushed as 10.
void Hands::steer(float heading, float tilt) {
    const TouchStick& widget = controls->ctrl->stick(RpgCharacterControlScript::STICK_WALK);
    if (!stick.isDown) put(stick, placeOn(widget.object()));
    const Vec3 direction = headingDirection(heading - controls->camOrbitalAngle);
    put(stick, placeOn(widget.object(), Vec2(direction.x, direction.z) * widget.travel * tilt));
}

// Works over several frames: one call lands the finger, the next ones drag it, and after a long
// swipe one lifts it to start afresh. With 20 degrees to go a call drags for 10; with 60 it is
// held to 14.
float Hands::turnView(float heading) {
    const float turn = deltaAngle(controls->camOrbitalAngle, heading);
    if (!view.isDown) {
        put(view, freeScreen);
    } else if (distance(view.place, freeScreen) > longestSwipe) {
        lift(view);
    } else {
        drag(view, {std::clamp(turn / 2, -fastestViewTurn, fastestViewTurn) / viewTurnRate, 0});
    }
    return turn;
}

// Does nothing while the finger is already down, even for another zone, so release has to come
// first.
void Hands::press(int zone) {
    if (!action.isDown) put(action, placeOn(controls->ctrl->zone(zone).object()));
}

void Hands::press(const Object& button) {
    if (!action.isDown) put(action, placeOn(button));
}

void Hands::dragAim(float pitch, float heading) {
    // Looking only moves the close end of the pitch; the zoom blends in the far end.
    const float zoom = controls->camZoomForDisplay;
    // Solves pitch = far * zoom + close * (1 - zoom) for the close end. A pitch of 10 with a far
    // end of 4 at zoom 0.5 needs a close end of 16.
    const float closePitch = (pitch - controls->camFarBank * zoom) / (1 - zoom);
    const Vec2 turn{deltaAngle(controls->camOrbitalAngle, heading), closePitch - controls->vrAngle};
    // The action finger must already be pressing: put would otherwise set it down wherever it last
    // was.
    drag(action, glm::clamp(turn, -fastestAimTurn, fastestAimTurn) / aimTurnRate);
}

void Hands::letGo() {
    for (Finger* finger : {&stick, &view, &action}) lift(*finger);
}

void Hands::put(Finger& finger, Vec2 place) {
    simulated::finger(finger.id, finger.isDown ? FingerPhase::move : FingerPhase::down, place);
    finger.isDown = true;
    finger.place = place;
}

void Hands::drag(Finger& finger, Vec2 centimetres) {
    const Vec2 pixels(screen::size());
    // Places are fractions of the screen in each direction, so the height needs its own scale. At
    // 1280x720, a drag of 0.1 of the width is 128 pixels, or about 0.18 of the height.
    put(finger, finger.place + centimetres / touch::screenWidthCentimetres * pixels.x / pixels);
}

void Hands::lift(Finger& finger) {
    // Clears the flag as it reads it, so lifting a finger twice sends only one release.
    if (std::exchange(finger.isDown, false)) simulated::finger(finger.id, FingerPhase::up, finger.place);
}

}  // namespace zel::playtest
