#pragma once

#include <compare>

#include "platform/render/gpu/gl.h"

namespace zel::shaders {

constexpr float thickestHaze = 0.92f;
/// The optical depth at which haze has half its full effect.
constexpr float hazeKnee = 0.9f;

/// Leaves this near the camera, or its line of sight, are not drawn; half as far again they are whole.
constexpr float leavesThinWithin = 1.6f;
constexpr float leavesWholeBeyondShare = 1.5f;
/// Towards the point kept in sight the band narrows to this share, enough for the body there.
constexpr float leavesThinAtSightShare = 0.45f;

constexpr int shadowUnit = 1;
constexpr int colorMapUnit = 2;
/// Shaders come in steps of this many lamps. One: a face near a single lamp would otherwise work out an unlit second
/// one for every pixel, while the shaders are compiled once per machine.
constexpr int lampStep = 1;

/// Without a graphics card every instruction counts, so each draw gets a shader with only what it needs.
struct Features {
    bool bones = false;
    bool colorMap = false;
    bool shadows = false;
    bool fireball = false;
    bool depthOnly = false;
    bool thinsLeaves = false;
    int lamps = 0;

    auto operator<=>(const Features&) const = default;
};

/// For meshes. Built on first use, and in use on return.
gl::Program& solid(Features features);
/// For triangles with a premultiplied colour at each corner.
gl::Program& unlit();
/// How many lamps can light one draw. Each takes two of the vectors that the device passes between its shaders.
int mostLamps();

}  // namespace zel::shaders
