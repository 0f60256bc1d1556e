#pragma once

#include <span>
#include <vector>

#include "platform/maths.h"

namespace zel::navigation {

/// An agent as the others see it at the start of a frame.
struct Presence {
    Vec3 position;
    Vec3 velocity;
    float radius;
    bool yields;  ///< Whether others may push it.
    int order;    ///< Tells agents apart that stand on one spot.
};

/// What an agent is after.
struct Intent {
    Vec3 direction{0};  ///< Zero while it stands.
    Vec3 goal{0};
    float distanceToGo = 0;
    float stoppingDistance = 0;
    bool isSqueezing = false;  ///< Held up for so long that it presses through whoever is in the way.
};

struct Avoidance {
    float swerve = 0;  ///< To the right, for each metre ahead.
    Vec3 push{0};      ///< The move that would end all overlap.
};

/// Keeps agents apart.
class Crowd {
public:
    explicit Crowd(std::vector<Presence> agents);

    Avoidance avoidanceFor(const Presence& self, const Intent& intent) const;

private:
    std::vector<Presence> byX;
    float largestRadius = 0;
};

}  // namespace zel::navigation
