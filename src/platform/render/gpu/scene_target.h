#pragma once

#include "platform/render/gpu/triangles.h"

namespace zel {

/// What the 3D pass draws into, and its anti-aliased way to the output.
class SceneTarget {
public:
    enum class Smoothing {
        samples,     ///< The better picture, and nearly free on a graphics card.
        edgeFilter,  ///< Much faster without one, but it softens lettering.
    };

    static Smoothing bestSmoothing();

    SceneTarget(glm::ivec2 pixels, Smoothing kind);

    /// Also sets the viewport.
    void bind() const;
    /// Stretches the picture over the output, and leaves that bound.
    void copyTo(GLuint output, glm::ivec2 outputSize);

    const glm::ivec2 size;
    const Smoothing smoothing;

private:
    /// Into a target of this one's size that has a depth buffer.
    void filterEdges(GLuint into);
    void runFilter(std::optional<gl::Program>& program, const char* source);

    gl::Target drawn;
    gl::Target smoothed;
    std::optional<gl::Program> markEdges;
    std::optional<gl::Program> blendEdges;
    Triangles screenQuad;
};

}  // namespace zel
