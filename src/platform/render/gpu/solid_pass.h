#pragma once

#include <set>

#include "platform/render/gpu/shaders.h"
#include "platform/render/gpu/shadow_map.h"

namespace zel {

/// Draws the models and scenery that one view sees.
class SolidPass {
public:
    SolidPass(const DrawList& list, const View& seenFrom, const ShadowMap* sunShadows);

    void drawOpaque();
    /// Expects blending on and depth writing off.
    void drawTranslucent();
    int triangleCount() const { return triangles; }

private:
    struct Item {
        const Solid* solid;
        float distance;
    };

    void draw(const Solid& solid);
    void drawDepthOnly(const Solid& solid);
    gl::Program& prepare(shaders::Features features);
    std::vector<Vec4> lampsNear(const Extent& extent) const;

    const View& view;
    const ShadowMap* shadows;
    std::vector<Item> opaque;
    std::vector<Item> translucent;
    std::vector<PointLight> lamps;
    std::set<const gl::Program*> prepared;
    int mostLamps = shaders::mostLamps();
    int triangles = 0;
};

}  // namespace zel
