/*
 * Smooth noise, made by blending random values that are fixed at whole coordinates. `makeLattice`
 * fills a table of them once at start-up, and `noise` mixes the four around a point.
 */
#include "platform/site/noise.h"

#include <vector>

namespace zel::site {
namespace {

/// The noise repeats after so many units. A table is quicker than hashing for each of a ground's million pixels.
constexpr int period = 128;

std::vector<float> makeLattice() {
    std::vector<float> values;
    for (int index = 0; index < period * period; ++index)
        values.push_back(hashed(index % period, index / period) * 2 - 1);
    return values;
}

const std::vector<float> lattice = makeLattice();

float latticeAt(int x, int y) {
    // The mask needs `period` to be a power of two, and wraps negatives too: -1 gives 127.
    return lattice[static_cast<std::size_t>((y & (period - 1)) * period + (x & (period - 1)))];
}

int floorOf(float value) {
    // The cast cuts towards zero: -0.3 gives 0, which is then lowered to -1.
    const int whole = static_cast<int>(value);
    return value < static_cast<float>(whole) ? whole - 1 : whole;
}

float eased(float part) {
    return part * part * (3 - 2 * part);
}

}  // namespace

float noise(Vec2 point, int salt) {
    const glm::ivec2 corner{floorOf(point.x), floorOf(point.y)};
    const float across = eased(point.x - static_cast<float>(corner.x));
    // A salt reads the same table from another place.
    const int x = corner.x + 37 * salt;
    const int y = corner.y + 59 * salt;
    const float near = glm::mix(latticeAt(x, y), latticeAt(x + 1, y), across);
    const float far = glm::mix(latticeAt(x, y + 1), latticeAt(x + 1, y + 1), across);
    return glm::mix(near, far, eased(point.y - static_cast<float>(corner.y)));
}

}  // namespace zel::site
