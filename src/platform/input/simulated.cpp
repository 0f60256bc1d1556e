/*
 * Plays the part of a user by feeding SDL events to input::handleEvent. Finger, key and mouse
 * events are built by hand, while pad input sets the state of an SDL virtual joystick and passes
 * on the events that SDL queues in response. Mouse keeps the last pointer position and VirtualPad
 * the open joystick, both fetched through runSystem.
 */
#include "platform/input/simulated.h"

#include <SDL.h>

#include "platform/input/events.h"
#include "platform/screen.h"

namespace zel::simulated {
namespace {

struct Mouse final : System {
    // Starts in the corner, so the first move reports its whole distance from there.
    glm::ivec2 pixel{0};
};

class VirtualPad final : public System {
public:
    ~VirtualPad() override { detach(); }

    SDL_Joystick* pluggedIn() {
        if (joystick) return joystick;
        // The subsystem stays up for the process. Without the first hint, SDL would swallow Ctrl-C.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Without this, SDL holds back joystick events while no window of the program has focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        joystick = SDL_JoystickOpen(index);
        // A failed attach gives index -1, which cannot be opened either, so this check covers both
        // calls.
        if (!joystick) throw std::runtime_error(fmt::format("no virtual pad: {}", SDL_GetError()));

        // SDL announces real pads too; of those a test must hear nothing.
        dropEvents();
        // The queued announcement has just been flushed and deliverEvents skips such events, so
        // this one is made by hand. It carries a device index, as Pads::plugIn expects.
        SDL_Event added{.jdevice = {.type = SDL_JOYDEVICEADDED, .which = index}};
        input::handleEvent(added);
        deliverEvents();
        return joystick;
    }

    void detach() {
        if (!joystick || !SDL_WasInit(SDL_INIT_JOYSTICK)) return;
        // Taken before closing, while the handle is still valid. Detaching needs a device index,
        // which is then found by this id.
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        SDL_JoystickClose(std::exchange(joystick, nullptr));
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
        }
    }

    static void deliverEvents() {
        if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return;
        // Makes SDL compare the virtual pad's new state with the old and queue the differences.
        SDL_JoystickUpdate();
        SDL_Event event;
        // The range takes in joystick and controller events and leaves the others in the queue.
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_JOYAXISMOTION, SDL_CONTROLLERDEVICEREMAPPED) > 0) {
            if (event.type != SDL_JOYDEVICEADDED) input::handleEvent(event);
        }
    }

private:
    static void dropEvents() { SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_CONTROLLERDEVICEREMAPPED); }

    SDL_Joystick* joystick = nullptr;
};

}  // namespace

void finger(int id, FingerPhase phase, Vec2 place) {
    // Indexed by the phase's number, so the order must match FingerPhase.
    constexpr std::array<Uint32, 3> types{SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP};
    input::handleEvent(
        {.tfinger = {.type = types[static_cast<int>(phase)], .fingerId = id, .x = place.x, .y = place.y}});
}

bool key(const std::string& name, bool down) {
    const SDL_Scancode scancode = SDL_GetScancodeFromName(name.c_str());
    input::handleEvent({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .keysym = {.scancode = scancode}}});
    return scancode != SDL_SCANCODE_UNKNOWN;
}

void mouseMove(Vec2 place) {
    const glm::ivec2 pixel = glm::round(place * Vec2(screen::size()));
    // From (100, 50) to (130, 40) this is (30, -10).
    const glm::ivec2 moved = pixel - std::exchange(runSystem<Mouse>().pixel, pixel);
    input::handleEvent(
        {.motion = {.type = SDL_MOUSEMOTION, .x = pixel.x, .y = pixel.y, .xrel = moved.x, .yrel = moved.y}});
}

void mouseButton(MouseButton button, bool down) {
    SDL_Event event{};
    event.button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = button == MouseButton::left ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
    event.button.state = down;
    // A click lands where the last mouseMove left the pointer.
    event.button.x = runSystem<Mouse>().pixel.x;
    event.button.y = runSystem<Mouse>().pixel.y;
    input::handleEvent(event);
}

void mouseWheel(float notches) {
    input::handleEvent({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches}});
}

bool padButton(int button, bool down) {
    if (SDL_JoystickSetVirtualButton(runSystem<VirtualPad>().pluggedIn(), button, down) != 0) return false;
    VirtualPad::deliverEvents();
    return true;
}

bool padAxis(int axis, float value) {
    // A trigger rests at the low end of its raw range, and reads 0 there.
    const bool isTrigger = axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    // A trigger's 0..1 is stretched to -1..1: 0 becomes -1, 0.5 becomes 0 and 1 stays 1.
    const float deflection = std::clamp(isTrigger ? value * 2 - 1 : value, -1.0f, 1.0f);
    // -1 * 32767 would stop one short of the minimum, -32768, so the low end is set directly.
    const int raw = deflection == -1 ? SDL_JOYSTICK_AXIS_MIN : roundToInt(deflection * SDL_JOYSTICK_AXIS_MAX);
    if (SDL_JoystickSetVirtualAxis(runSystem<VirtualPad>().pluggedIn(), axis, static_cast<Sint16>(raw)) != 0)
        return false;
    VirtualPad::deliverEvents();
    return true;
}

void unplugPad() {
    runSystem<VirtualPad>().detach();
    // Delivers the removal that detaching has queued. The next padButton or padAxis plugs in a new
    // pad.
    VirtualPad::deliverEvents();
}

Vec2 placeOf(Vec2 pixel) {
    const Vec2 share = pixel / Vec2(screen::size());
    // On an 800 by 600 screen, pixel (200, 150) gives (0.25, 0.75).
    return {share.x, 1 - share.y};
}

}  // namespace zel::simulated
