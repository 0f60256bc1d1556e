/*
 * Reads a simple floor with boxes from content and turns it into one triangle mesh, in which the
 * floor is itself a box without height.
 */
#include "platform/navigation.h"

namespace zel::navigation {
namespace {

/// A corner's number has one bit for each axis.
constexpr std::array boxIndices{0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};

void addBox(TriangleMesh& mesh, Vec3 center, Vec3 size) {
    const int first = static_cast<int>(mesh.vertices.size());
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of corner pick the side on x, y and z: 5 is 101 in binary, so high x, low y,
        // high z.
        mesh.vertices.push_back(center + size * (Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f));
    }
    for (const int index : boxIndices) mesh.indices.push_back(first + index);
}

}  // namespace

FlatGround::Box FlatGround::Box::fromContent(const Data& data) {
    data.allowKeys({"at", "size"});
    return {data.require("at").as<Vec3>(), data.require("size").as<Vec3>()};
}

FlatGround FlatGround::fromContent(const Data& data) {
    data.allowKeys({"size", "boxes"});
    return {data.require("size").as<Vec2>(), data["boxes"].as<std::vector<Box>>()};
}

TriangleMesh FlatGround::triangles(Vec3 center) const {
    TriangleMesh mesh;
    // The second number of size runs along z. Box centres are relative to the floor's, so a box 2
    // m high stands on it with its center at y = 1.
    addBox(mesh, center, {size.x, 0, size.y});
    for (const Box& box : boxes) addBox(mesh, center + box.center, box.size);
    return mesh;
}

}  // namespace zel::navigation
