#pragma once

#include "platform/render.h"

namespace zel {

/// A thin world-space line that shows a ray while tuning.
inline Line& addDebugTrail(Object& holder) {
    Line& trail = holder.add<Line>();
    trail.width = 0.01f;
    trail.worldSpace = true;
    trail.from = trail.to = holder.position();
    return trail;
}

}  // namespace zel
