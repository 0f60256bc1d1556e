/*
 * Builds three triangle meshes from boxes and quads: one for full collision, one that stops bodies
 * alone, and one from which navigation is baked. Each kind of shape decides which of them it
 * enters, so a change to a shape's collision may need its match in the walkway.
 */
#include "platform/site/solids.h"

namespace zel::site {
namespace {

/// Narrower than any agent.
constexpr float sliceGap = 0.5f;
/// Higher than any agent steps.
constexpr float leastObstacleHeight = 1.2f;

// Splits the quad between corners 0 and 2. With 8 vertices already present it adds the indices 8,
// 9, 10 and 8, 10, 11.
void addQuad(TriangleMesh& mesh, const Quad& corners) {
    const int first = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.end());
    for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

void addUpright(TriangleMesh& mesh, Vec3 from, Vec3 to, float height) {
    addQuad(mesh, {from, to, to + axisUp * height, from + axisUp * height});
}

void addSides(TriangleMesh& mesh, const Quad& foot, float height) {
    for (int side = 0; side < 4; ++side) addUpright(mesh, foot[side], foot[(side + 1) % 4], height);
}

Quad topOf(const Box& box) {
    return footOf({box.base + axisUp * box.size.y, box.size, box.yaw});
}

}  // namespace

Quad footOf(const Box& box) {
    const Vec3 right = headingDirection(box.yaw + 90) * (box.size.x / 2);
    const Vec3 front = headingDirection(box.yaw) * (box.size.z / 2);
    return {box.base - right + front, box.base + right + front, box.base + right - front, box.base - right - front};
}

void Solids::addFloor(const Quad& corners) {
    addQuad(solid, corners);
    addQuad(walkway, corners);
}

void Solids::addFace(const Quad& corners) {
    addQuad(solid, corners);
}

void Solids::addBox(const Box& box, Stops stops) {
    if (stops == Stops::nothing) return;
    TriangleMesh& mesh = stops == Stops::all ? solid : barriers;
    const Quad foot = footOf(box);
    addSides(mesh, foot, box.size.y);
    addQuad(mesh, topOf(box));
    // The order is reversed so that the underside faces down.
    addQuad(mesh, {foot[3], foot[2], foot[1], foot[0]});
}

void Solids::addObstacle(const Box& box, Stops stops) {
    // addBox makes the same test, but without this one the walkway would still be blocked.
    if (stops == Stops::nothing) return;
    addBox(box, stops);
    // The baker sees only surfaces, so a hollow box would hold an island of floor, and a lid another.
    const Quad foot = footOf(box);
    const float height = std::max(box.size.y, leastObstacleHeight);
    addSides(walkway, foot, height);
    // A box 1.6 wide gives 4 slices, so three uprights 0.4 apart; one of 0.5 or less needs none.
    const float slices = std::ceil(box.size.x / sliceGap);
    for (float slice = 1; slice < slices; ++slice) {
        addUpright(walkway, lerp(foot[0], foot[1], slice / slices), lerp(foot[3], foot[2], slice / slices), height);
    }
}

void Solids::addPlatform(const Box& box) {
    addBox(box, Stops::all);
    addQuad(walkway, topOf(box));
}

}  // namespace zel::site
