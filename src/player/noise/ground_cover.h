#pragma once

#include "platform/maths.h"

namespace zel {

/// What footsteps ask of the object named "Terrain".
class GroundCover {
public:
    virtual ~GroundCover() = default;

    /// The kind of surface at a point; 0 and 1 are soft.
    virtual int GetMainTexture(Vec3 point) const = 0;
};

}  // namespace zel
