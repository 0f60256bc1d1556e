#pragma once

#include "platform/physics.h"
#include "platform/site/styles.h"

namespace zel::site {

using Quad = std::array<Vec3, 4>;

/// The corners of a box's underside, clockwise from above.
Quad footOf(const Box& box);

/// The simple shapes that stand in for a site's scenery.
struct Solids {
    TriangleMesh solid;     ///< Stops bodies, shots and sight.
    TriangleMesh barriers;  ///< Stops only bodies.
    TriangleMesh walkway;   ///< What the navigation mesh is baked from.
    /// Stop only the camera, which would otherwise sit inside a canopy or a wreck and film it from there.
    std::vector<CameraVolume> cameraVolumes;

    void addFloor(const Quad& corners);
    void addFace(const Quad& corners);
    void addBox(const Box& box, Stops stops);
    /// A box that agents walk round, and never on or inside.
    void addObstacle(const Box& box, Stops stops);
    void addPlatform(const Box& box);
};

}  // namespace zel::site
