/*
 * Translates SDL events into changes posted to Devices, with positions converted to pixels from
 * the bottom left. The left mouse button is posted both as a key and as a finger, so code that
 * follows fingers works with a mouse too. What is neither keyboard, mouse nor touch goes on to
 * Pads. The file also registers the input systems and the interface's component types.
 */
#include "platform/input/events.h"

#include "platform/input/input_manager.h"
#include "platform/input/pads.h"
#include "platform/screen.h"
#include "platform/touch/touch_system.h"
#include "platform/ui.h"
#include "platform/ui/pointers.h"

namespace zel {
namespace {

// Shares its range with SDL's finger ids, so it has to be a value that no real finger gets.
constexpr std::int64_t mouseFinger = std::numeric_limits<std::int64_t>::min();

/// The mouse reports in the window's points, which on a dense display are larger than pixels.
Vec2 pixelsPerPoint(Uint32 windowId) {
    // Without video or a known window the points stay equal to the screen's size, so the scale is
    // 1.
    glm::ivec2 points = screen::size();
    SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetWindowFromID(windowId) : nullptr;
    if (window) SDL_GetWindowSize(window, &points.x, &points.y);
    // A window 1440 points wide on a screen of 2880 pixels gives 2. The lower limit of 1 prevents
    // a division by zero.
    return Vec2(screen::size()) / Vec2(glm::max(points, 1));
}

Vec2 fromBottomLeft(Vec2 pixel) {
    return {pixel.x, screen::size().y - pixel.y};
}

void postMouseMotion(Devices& devices, const SDL_MouseMotionEvent& motion) {
    // SDL also reports touches as mouse events under this id. They arrive as finger events too and
    // would count twice.
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 scale = pixelsPerPoint(motion.windowID);
    const Vec2 position = fromBottomLeft(Vec2(motion.x, motion.y) * scale);
    // SDL's y grows downwards, so the movement changes its sign. As a difference it needs no
    // offset by the screen's height.
    devices.post(Devices::MouseChange{position, Vec2(motion.xrel, -motion.yrel) * scale});
    // Posted whether or not a button is down, because Devices drops moves of a finger that has not
    // been put down.
    devices.post(Devices::FingerChange{mouseFinger, FingerPhase::move, position});
}

void postMouseButton(Devices& devices, const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    const bool down = event.state == SDL_PRESSED;
    // SDL counts left, middle, right from 1; key codes count left, right, middle from 0.
    const int button = event.button == SDL_BUTTON_RIGHT ? 1 : event.button == SDL_BUTTON_MIDDLE ? 2 : event.button - 1;
    // A button beyond the known ones becomes KeyCode::None, which Devices ignores.
    devices.post(Devices::KeyChange{mouseButton(button), down});
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = fromBottomLeft(Vec2(event.x, event.y) * pixelsPerPoint(event.windowID));
    devices.post(Devices::FingerChange{mouseFinger, down ? FingerPhase::down : FingerPhase::up, position});
}

void postFinger(Devices& devices, const SDL_TouchFingerEvent& event, FingerPhase phase) {
    // The reverse case: touches that SDL makes from the mouse, which is already posted as
    // mouseFinger.
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL gives finger positions as fractions of the window, so they are scaled by the screen's
    // size and not by pixelsPerPoint.
    const Vec2 position = fromBottomLeft(Vec2(event.x, event.y) * Vec2(screen::size()));
    devices.post(Devices::FingerChange{event.fingerId, phase, position});
}

}  // namespace

void input::handleEvent(const SDL_Event& event) {
    Devices& devices = runSystem<Devices>();
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Key repeats are posted as well, and Devices drops them because the key is already
            // down.
            return devices.post(
                Devices::KeyChange{keyAtScancode(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
        case SDL_MOUSEMOTION: return postMouseMotion(devices, event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return postMouseButton(devices, event.button);
        case SDL_MOUSEWHEEL: return devices.post(Devices::WheelChange{event.wheel.preciseY});
        case SDL_FINGERDOWN: return postFinger(devices, event.tfinger, FingerPhase::down);
        case SDL_FINGERMOTION: return postFinger(devices, event.tfinger, FingerPhase::move);
        case SDL_FINGERUP: return postFinger(devices, event.tfinger, FingerPhase::up);
        default: return runSystem<Pads>().handle(event);
    }
}

void addInputSystems(Run& run) {
    // Stands first because InputManager::onFrameBegin advances its axes from the state that
    // Devices has just brought up to date.
    run.system<Devices>();
    run.system<InputManager>();
    run.system<Pointers>();
    run.system<TouchSystem>();
}

void addInterfaceTypes(Registry& types) {
    types.add<Sprite>("Sprite");
    types.add<Panel>("Panel");
    types.add<Text>("Text");
    types.add<Anchor>("Anchor");
    types.add<Button>("Button");
    types.add<ScrollArea>("ScrollArea");
    types.add<TouchController>("TouchController");
    types.add<TouchStick>("TouchStick");
    types.add<TouchZone>("TouchZone");
}

}  // namespace zel
