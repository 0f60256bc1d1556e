#pragma once

#include "platform/scene.h"

namespace zel {

/// Compares the sizes of the two heights, so levels keep their floors at 0 and above.
inline bool isOnSameFloor(const Object& a, const Object& b, float tolerance) {
    return std::abs(std::abs(a.position().y) - std::abs(b.position().y)) < tolerance;
}

}  // namespace zel
