/*
 * Turns SDL joystick and game controller events into Devices posts of key and axis changes. The
 * handle method sorts events by type; plugIn and pullOut fill and empty slots in the pads array,
 * and the post methods look the instance id up there, so events from an unknown pad are dropped. A
 * slot's index is the pad's number, and an id of -1 marks it as free.
 */
#include "platform/input/pads.h"

namespace zel {

Pads::~Pads() {
    // Shutting down SDL's joystick subsystem closes its devices, so after that the stored handles
    // must not be closed again.
    if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return;
    for (Pad& pad : pads) pad.close();
}

void Pads::Pad::close() {
    if (mapped) SDL_GameControllerClose(mapped);
    if (raw) SDL_JoystickClose(raw);
    *this = {};
}

void Pads::handle(const SDL_Event& event) {
    switch (event.type) {
        // Here `which` is a device index; in the other events it is an instance id.
        case SDL_JOYDEVICEADDED: return plugIn(event.jdevice.which);
        case SDL_JOYDEVICEREMOVED: return pullOut(event.jdevice.which);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return postButton(event.cbutton.which, event.cbutton.button, event.cbutton.state);
        case SDL_CONTROLLERAXISMOTION: return postAxis(event.caxis.which, event.caxis.axis, event.caxis.value);
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            // SDL sends joystick events for mapped pads as well, so without this check a mapped
            // button would be posted twice.
            if (isRaw(event.jbutton.which)) postButton(event.jbutton.which, event.jbutton.button, event.jbutton.state);
            return;
        case SDL_JOYAXISMOTION:
            if (isRaw(event.jaxis.which)) postAxis(event.jaxis.which, event.jaxis.axis, event.jaxis.value);
            return;
        case SDL_JOYHATMOTION:
            if (isRaw(event.jhat.which)) postHat(event.jhat);
            return;
    }
}

void Pads::plugIn(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // Searching for the default id, -1, finds the lowest free slot.
    const std::optional<int> free = numberOf(Pad{}.id);
    if (!free || numberOf(id)) return;

    Pad& pad = pads[*free];
    if (SDL_IsGameController(deviceIndex)) {
        pad.mapped = SDL_GameControllerOpen(deviceIndex);
    } else {
        pad.raw = SDL_JoystickOpen(deviceIndex);
    }
    // The id is still unset here, so a failed open leaves the slot free.
    if (!pad.mapped && !pad.raw) return log::warning("A pad could not be opened: {}", SDL_GetError());
    pad.id = id;
    log::info("Pad {} plugged in", *free + 1);
}

void Pads::pullOut(SDL_JoystickID id) {
    const std::optional<int> number = numberOf(id);
    if (!number) return;
    // Releases and centres everything first, or a button held at unplugging would stay down. This
    // must come before close, which clears the id that the post methods look up.
    for (int button = 0; button < input::buttonsPerPad; ++button) postButton(id, button, false);
    for (int axis = 0; axis < input::axesPerPad; ++axis) postAxis(id, axis, 0);
    pads[*number].close();
    log::info("Pad {} pulled out", *number + 1);
}

std::optional<int> Pads::numberOf(SDL_JoystickID id) const {
    const auto pad = std::ranges::find(pads, id, &Pad::id);
    return pad == pads.end() ? std::nullopt : std::optional<int>(pad - pads.begin());
}

bool Pads::isRaw(SDL_JoystickID id) const {
    const std::optional<int> number = numberOf(id);
    return number && pads[*number].raw;
}

void Pads::postButton(SDL_JoystickID id, int button, bool down) const {
    const std::optional<int> number = numberOf(id);
    if (!number || button >= input::buttonsPerPad) return;
    runSystem<Devices>().post(Devices::KeyChange{padButton(*number, button), down});
}

void Pads::postAxis(SDL_JoystickID id, int axis, int value) const {
    const std::optional<int> number = numberOf(id);
    if (!number || axis >= input::axesPerPad) return;
    // The raw range is uneven: -32768 / 32767 falls just below -1, hence the max.
    const float deflection = std::max(-1.0f, static_cast<float>(value) / SDL_JOYSTICK_AXIS_MAX);
    runSystem<Devices>().post(Devices::AxisChange{*number, axis, deflection});
}

void Pads::postHat(const SDL_JoyHatEvent& hat) const {
    const auto along = [&](int negative, int positive) {
        // Right gives 32767, left -32767, and neither 0. Down is positive, as on a stick.
        return (((hat.value & positive) != 0) - ((hat.value & negative) != 0)) * SDL_JOYSTICK_AXIS_MAX;
    };
    postAxis(hat.which, input::axesPerPad - 2, along(SDL_HAT_LEFT, SDL_HAT_RIGHT));
    postAxis(hat.which, input::axesPerPad - 1, along(SDL_HAT_UP, SDL_HAT_DOWN));
}

}  // namespace zel
