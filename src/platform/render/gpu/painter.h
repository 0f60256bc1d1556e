#pragma once

#include "platform/render/drawing.h"
#include "platform/render/gpu/scene_target.h"
#include "platform/render/gpu/shadow_map.h"
#include "platform/render/gpu/triangles.h"
#include "platform/run.h"

namespace zel {

/// Puts whole pictures together. Cameras up to the last that shows anything solid draw into an anti-aliased target;
/// the interface above them goes straight onto the output.
class Painter final : public System {
public:
    /// Makes sure first that there is a context.
    static Painter& current();

    /// Into a framebuffer of the screen's size. Returns the number of triangles in view.
    int drawCameras(GLuint output, float sceneScale);
    void drawOverview(GLuint output, const Overview& overview);
    /// Draws a sample of every kind of solid, out of sight.
    void rehearse();
    /// A framebuffer of the screen's size.
    GLuint offscreen();

private:
    void beginScene(glm::ivec2 size, SceneTarget::Smoothing smoothing, Color background);
    int drawView(const DrawList& list, const View& view, ShadowMap::Coverage coverage);

    std::optional<SceneTarget> scene;
    std::optional<gl::Target> unseen;
    std::optional<ShadowMap> shadows;
    Triangles triangles;
};

}  // namespace zel
