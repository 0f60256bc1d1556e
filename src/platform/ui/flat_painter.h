#pragma once

#include "platform/run.h"
#include "platform/ui/flat_textures.h"

namespace zel {

/// Gathers the quads of many flats, and draws them in as few calls as their order allows.
class FlatPainter final : public System {
public:
    /// How the flat that paints next reaches the screen.
    struct Placement {
        Mat4 toClip{1};
        Color color;
        bool additive = false;
        bool testsDepth = false;
        glm::ivec4 scissor{0};  ///< x, y, width, height.
    };

    FlatPainter();

    void begin(Vec2 viewportSize) { viewport = viewportSize; }
    void place(const Placement& next) { placement = next; }
    void flush();

    // In the flat's own units.
    void icon(const std::string& name, Rect rect, float fill, Color tint);
    void panel(Rect rect, const Panel& style);
    /// `thickening` is in ems.
    void glyph(const Glyph& glyph, Vec2 pen, float em, float thickening, Color tint);

private:
    struct Vertex {
        Vec4 clip;
        Vec2 point;
        Vec4 color;
        Vec4 rim;
        Vec4 shape;
        float softness = 0;
    };
    struct State {
        const gl::Program* program;
        GLuint texture;
        bool testsDepth;
        glm::ivec4 scissor;

        bool operator==(const State&) const = default;
    };
    struct Batch {
        State state;
        int first;
        int count;
    };

    void use(const gl::Program& program, GLuint texture = 0);
    /// `points` runs across `rect`, and the colour from `bottomColor` up to the model's.
    void addQuad(Rect rect, Rect points, const Vertex& model, Vec4 bottomColor);
    Vec4 premultiplied(Color tint) const;
    Vec2 pixelsPerUnit() const;

    gl::Program plainProgram, iconProgram, panelProgram, glyphProgram;
    gl::VertexArray layout;
    gl::Buffer buffer;
    IconTextures icons;
    GlyphAtlas atlas;

    Vec2 viewport{1};
    Placement placement;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace zel
