#pragma once

#include "platform/terrain.h"

namespace zel {

/// Tells what the scene's terrain is made of at a point. Beyond its edge, the nearest ground answers.
class TerrainTools final : public Component {
public:
    /// One weight for each layer; none without a terrain.
    std::vector<float> GetTextureMix(Vec3 point) const;
    /// The first layer of the largest weight, or 0 when none has any.
    int GetMainTexture(Vec3 point) const;

private:
    void onStart() override { terrain = Terrain::active(); }

    Ref<Terrain> terrain;
};

}  // namespace zel
