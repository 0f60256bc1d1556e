#pragma once

#include <cstdint>

#include "platform/maths.h"

namespace zel {

/// A small generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state(seed) {}

    std::uint32_t next();
    /// Includes both ends, which may be equal or reversed.
    float range(float from, float to);
    /// From `from` up to but not including `to`; `from` when they are equal.
    int rangeInt(int from, int to);
    Vec3 insideUnitSphere();

private:
    std::uint64_t state;
};

/// The generator that decides play. Only game logic draws from it, so a seed and the inputs fix the run.
Random& gameRandom();
/// For whatever only looks or sounds different.
Random& effectRandom();

}  // namespace zel
