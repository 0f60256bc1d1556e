#pragma once

#include "platform/render.h"
#include "platform/render/gpu/draw_list.h"

namespace zel {

/// One solid for each shader and way of blending that levels use. None of them covers a pixel.
class Samples {
public:
    Samples();

    DrawList litBy(int lampCount) const;

private:
    gl::MeshBuffer mesh;
    gl::Texture colorMap;
    Scenery scenery;
    Scenery backdrop;
    Model body;
    Model fireball;
    LeafClump leafClump{{Vec3{-1}, Vec3{1}}, {{Vec3{-1}, Vec3{1}}}};  ///< Where the sample view would thin leaves.
};

}  // namespace zel
