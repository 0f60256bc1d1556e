#pragma once

#include <filesystem>
#include <optional>

#include "platform/render/mesh.h"

namespace zel {

/// Row 0 is the top.
struct Picture {
    explicit Picture(glm::ivec2 pixelSize) : size(pixelSize), pixels(static_cast<std::size_t>(size.x) * size.y) {}

    /// `other` must fit.
    void paste(const Picture& other, glm::ivec2 topLeft);
    /// Throws `std::runtime_error` if the file cannot be written.
    void savePng(const std::filesystem::path& file) const;

    glm::ivec2 size;
    std::vector<Rgba8> pixels;
};

/// The level from above, with +Z up.
struct Overview {
    struct Stroke {
        Vec3 from;
        Vec3 to;
        Color color;
        float pixels = 3;
    };

    std::vector<Stroke> strokes;   ///< Drawn over everything.
    std::optional<float> ceiling;  ///< Whatever is higher is cut away, to look under roofs.
    Extent area;                   ///< Empty for all the scenery that is no backdrop.
};

/// All of these throw `GraphicsError` when there is nothing to draw with.
namespace render {

/// Has the driver compile now what it would otherwise compile at first use, in the middle of play. Without a graphics
/// card that takes some seconds on a machine's first run; the driver keeps the results for later ones.
void prepareShaders();
/// Draws what the cameras see into the window. `sceneScale` shrinks the 3D pass, but never the interface.
void drawToWindow(float sceneScale);
/// Draws the same out of sight and waits until it is finished. Returns the number of triangles in view.
int drawOffscreen();
Picture capture();
Picture capture(const Overview& overview);

}  // namespace render
}  // namespace zel
