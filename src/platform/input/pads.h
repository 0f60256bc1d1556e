#pragma once

#include <SDL.h>

#include "platform/input/devices.h"

namespace zel {

/// The pads that are plugged in. Each takes the lowest free number. One that SDL has a mapping for reports in the
/// standard layout; any other reports raw, with its hat as the last two axes.
class Pads final : public System {
public:
    ~Pads() override;

    void handle(const SDL_Event& event);

private:
    struct Pad {
        SDL_JoystickID id = -1;
        SDL_GameController* mapped = nullptr;
        SDL_Joystick* raw = nullptr;

        void close();
    };

    void plugIn(int deviceIndex);
    void pullOut(SDL_JoystickID id);
    std::optional<int> numberOf(SDL_JoystickID id) const;
    bool isRaw(SDL_JoystickID id) const;
    void postButton(SDL_JoystickID id, int button, bool down) const;
    void postAxis(SDL_JoystickID id, int axis, int value) const;
    void postHat(const SDL_JoyHatEvent& hat) const;

    std::array<Pad, input::padCount> pads;
};

}  // namespace zel
