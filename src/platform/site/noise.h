#pragma once

#include <cmath>
#include <cstdint>

#include "platform/maths.h"

namespace zel::site {

/// 0..1, fixed by its arguments, so that editing one corner of a plan leaves the rest as it was.
inline float hashed(int x, int y, int salt = 0) {
    auto bits = static_cast<std::uint32_t>(x) * 0x8da6b343U + static_cast<std::uint32_t>(y) * 0xd8163841U +
                static_cast<std::uint32_t>(salt) * 0xcb1ab31fU + 0x9e3779b9U;
    bits = (bits ^ (bits >> 16)) * 0x7feb352dU;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bU;
    return static_cast<float>((bits ^ (bits >> 16)) >> 8) / static_cast<float>(1 << 24);
}

/// Smooth, -1..1, with features about one unit across.
float noise(Vec2 point, int salt = 0);

/// A run of random choices that belongs to one spot of the site.
class Dice {
public:
    Dice(Vec3 spot, int salt) : x(roundToInt(spot.x * 8)), y(roundToInt(spot.z * 8)), throws(salt * 1009) {}

    float unit() { return hashed(x, y, ++throws); }
    float range(float from, float to) { return from + (to - from) * unit(); }
    float spread(float reach) { return range(-reach, reach); }
    bool chance(float probability) { return unit() < probability; }
    /// `amount` rounded up or down, so that it comes out right on average.
    int count(float amount) { return static_cast<int>(amount + unit()); }
    template <class List>
    const auto& pick(const List& list) {
        return list[static_cast<std::size_t>(unit() * static_cast<float>(list.size()))];
    }

private:
    int x;
    int y;
    int throws;
};

inline Color shaded(Color color, float brightness) {
    return {color.r * brightness, color.g * brightness, color.b * brightness, color.a};
}

}  // namespace zel::site
