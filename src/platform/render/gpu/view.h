#pragma once

#include "platform/render.h"
#include "platform/render/environment.h"
#include "platform/render/frustum.h"
#include "platform/render/scenery_chunks.h"

namespace zel {

inline Vec3 rgbOf(Color color) {
    return {color.r, color.g, color.b};
}

/// One look at the scene, through a camera or otherwise.
struct View {
    static View through(const Camera& camera);

    Mat4 viewProjection{1};
    Vec3 eye{0};
    Quat rotation = noRotation;
    LayerMask layerMask = ~0;
    Lighting light;
    float detailReach = 0;  ///< How many times its size away a thing is still worth drawing; 0 for no limit.
    bool hasShadows = false;
    std::optional<Vec3> keepsInSight;  ///< As the camera's.

    Frustum frustum() const { return Frustum(viewProjection); }
    bool sees(int layer) const { return (layerMask & maskOf(layer)) != 0; }

    /// Haze, then fog, as the shaders take them.
    Vec2 air() const;
    /// The share of a thing's own colour that reaches the eye.
    float clarityAt(Vec3 point) const;
    /// How thick the fog is, 0..1: at 1 it ends the view before the sky, and it is 1 where there is no sky.
    float fogShare() const;
    /// How far up the sky, in degrees, the fog's colour reaches before the sky's own takes over.
    float fogBandDegrees() const;
    /// Nothing further off can be told from the background.
    float sightLimit() const;
    /// Whether leaves in any of these clumps, all within the extent, may have to thin out.
    bool mayThinLeaves(const Extent& extent, std::span<const LeafClump> clumps) const;
};

}  // namespace zel
