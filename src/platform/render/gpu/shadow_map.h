#pragma once

#include "platform/render/gpu/draw_list.h"
#include "platform/render/gpu/view.h"

namespace zel {

/// The sun's depth picture of the camera's surroundings. Scenery is drawn only when the camera has strayed, and kept in
/// a second map; each frame the patches that movers covered are restored from that, and the movers drawn again.
class ShadowMap {
public:
    /// A ball that is to have shadows.
    struct Coverage {
        Vec3 centre{0};
        float radius = 0;
    };

    ShadowMap();

    static Coverage around(const View& view, const DrawList& list);
    /// Changes the bound target and the viewport, and leaves the map bound for sampling.
    void update(const DrawList& list, const View& view, Coverage wanted);

    /// From the world to the map's 0..1.
    Mat4 toTexture() const;
    float texelMetres() const;

private:
    struct Layer {
        gl::Texture texture;
        gl::Framebuffer framebuffer;
    };

    struct Patch {
        glm::ivec2 low;
        glm::ivec2 high;
    };

    void aim(Coverage wanted, Vec3 towardsSun);
    void drawScenery(const DrawList& list, bool isIndoors);
    void restorePatches();
    void drawMovers(const DrawList& list, const View& view);

    Layer scenery;
    Layer whole;
    std::vector<Patch> patches;
    Coverage covered;
    Vec3 sunDirection{0};
    std::uint64_t sceneryStamp = 0;
    Mat4 viewProjection{1};
};

}  // namespace zel
