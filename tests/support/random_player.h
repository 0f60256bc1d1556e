#pragma once

#include "playtest/driver.h"

namespace zel {

/// Someone who presses things at random: fingers, buttons, keys, the pad, and the window's focus.
class RandomPlayer {
public:
    RandomPlayer(playtest::Driver& gameDriver, std::uint64_t seed) : driver(gameDriver), random(seed) {}

    /// The first use of the pad switches the touch controls off for the rest of the run.
    enum class Devices { touchAndKeys, all };
    void play(float seconds, Devices devices);

private:
    bool chance(float share) { return random.range(0, 1) < share; }
    void moveFinger();
    void tapButton();
    void workKey();
    void workPad();

    playtest::Driver& driver;
    Random random;
    std::array<bool, 3> isFingerDown{};
};

}  // namespace zel
