/*
 * Keeps the mesh, colour map, scenery and models that `Painter::rehearse` draws, and lists them
 * for a given number of lamps. The list points into this object, which must outlive it.
 */
#include "platform/render/gpu/samples.h"

namespace zel {

// All three indices are 0, so the triangle has no area.
Samples::Samples() : mesh(std::array<MeshVertex, 1>{}, std::array<std::uint32_t, 3>{}) {
    // A driver may compile apart for sides that are powers of two, which a ground's seldom are.
    gl::allocate(colorMap, GL_RGBA8, {3, 3}, GL_LINEAR);
    backdrop.isBackdrop = true;
    fireball.setValue("_Heat", 1);
}

DrawList Samples::litBy(int lampCount) const {
    const Solid any{.mesh = &mesh, .indexCount = 3, .extent = leafClump.extent, .castsShadow = true};
    DrawList list{.lamps = std::vector<PointLight>(lampCount)};
    const auto addScenery = [&]() -> Solid& {
        Solid& solid = list.solids.emplace_back(any);
        solid.scenery = &scenery;
        return solid;
    };
    const auto addModel = [&](const Model& model, bool isFading) {
        Solid& solid = list.solids.emplace_back(any);
        solid.model = &model;
        // Fading implies blending, so the body is listed both opaque and translucent.
        solid.isTranslucent = solid.isFading = isFading;
        // One bone, as the shader reads three rows for each.
        solid.boneRows.resize(3);
    };
    addScenery();
    addScenery().scenery = &backdrop;
    addScenery().colorMap = &colorMap;
    addScenery().isTranslucent = true;
    addScenery().leafClumps = std::span(&leafClump, 1);
    addModel(body, false);
    addModel(body, true);
    addModel(fireball, true);
    return list;
}

}  // namespace zel
