/*
 * Produces repeatable random numbers from the run's seed. Game and effects draw from separate
 * generators, so the number of draws made for effects does not shift the sequence the game sees.
 */
#include "platform/random.h"

#include <cstdlib>

#include "platform/run.h"

namespace zel {
namespace {

struct Generators : System {
    Random game{Run::current().options().seed};
    Random effects{~Run::current().options().seed};
};

}  // namespace

std::uint32_t Random::next() {
    // A counter through a mixing function, so that neighbouring seeds give unrelated numbers.
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

float Random::range(float from, float to) {
    // A float holds 24-bit integers exactly, so the quotient runs from 0 to 1 with both ends
    // possible.
    constexpr float largest = (1 << 24) - 1;
    return from + (to - from) * (static_cast<float>(next() >> 8) / largest);
}

int Random::rangeInt(int from, int to) {
    const std::int64_t span = static_cast<std::int64_t>(to) - from;
    if (span == 0) return from;
    // `to` itself is never drawn: 0 to 3 gives 0, 1 or 2, and 3 to 0 gives 3, 2 or 1.
    const std::int64_t offset = next() % std::abs(span);
    return static_cast<int>(span > 0 ? from + offset : from - offset);
}

Vec3 Random::insideUnitSphere() {
    // Points of the cube outside the sphere are thrown away, which keeps the spread even but makes
    // the number of draws vary.
    while (true) {
        const Vec3 point{range(-1, 1), range(-1, 1), range(-1, 1)};
        if (dot(point, point) <= 1) return point;
    }
}

Random& gameRandom() {
    return runSystem<Generators>().game;
}

Random& effectRandom() {
    return runSystem<Generators>().effects;
}

}  // namespace zel
