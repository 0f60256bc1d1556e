#pragma once

#include <string>

namespace zel {

/// A countdown in physics steps, ticked by its owner. One of n steps runs out on tick n + 1.
class StepTimer {
public:
    constexpr StepTimer() = default;
    constexpr explicit StepTimer(int steps) : period(steps), left(steps) {}

    /// Counts one step down, or, when none is left, starts over and answers true.
    bool tick() {
        if (left > 0) {
            --left;
            return false;
        }
        restart();
        return true;
    }

    void restart() { left = period; }
    /// Restarts with a new length.
    void start(int steps) { period = left = steps; }
    /// Shortens or lengthens the present round only.
    void setRemaining(int steps) { left = steps; }

    int remaining() const { return left; }
    int duration() const { return period; }
    int elapsed() const { return period - left; }
    /// The steps left, for playtest.
    std::string toText() const { return std::to_string(left); }

private:
    int period = 0;
    int left = 0;
};

}  // namespace zel
