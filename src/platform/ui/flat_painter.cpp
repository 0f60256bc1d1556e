/*
 * Collects icons, panels and glyphs as triangles, and draws each run of equal state with one call.
 * Every shape first calls use, which continues the last batch or opens a new one, and then
 * addQuad, which adds its vertices there. The placement has to be set before a shape is added,
 * because positions, colours and state are worked out from it on the spot. Nothing reaches the
 * screen until flush, which uploads all vertices, draws the batches in the order they came and
 * empties both lists.
 */
#include "platform/ui/flat_painter.h"

#include "platform/ui/flat_shaders.h"

namespace zel {
namespace {

constexpr float mostThickening = 0.12f;
constexpr float fieldSpan = 2.0f * Font::fieldReach;  ///< Texels over which a glyph's field falls from 1 to 0.

Rect grown(Rect rect, Vec2 margin) {
    return {rect.min - margin, rect.max + margin};
}

}  // namespace

FlatPainter::FlatPainter()
    : plainProgram(flat_shaders::vertex, flat_shaders::plain),
      iconProgram(flat_shaders::vertex, flat_shaders::icon),
      panelProgram(flat_shaders::vertex, flat_shaders::panel),
      glyphProgram(flat_shaders::vertex, flat_shaders::glyph) {
    // The vertex array remembers the buffer and layout of each attribute, so flush only has to
    // bind it. The numbers must agree with the inputs of the vertex shader that the four programs
    // share.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    gl::attribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, clip));
    gl::attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, point));
    gl::attribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
    gl::attribute(3, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, rim));
    gl::attribute(4, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, shape));
    gl::attribute(5, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, softness));
    glBindVertexArray(0);
}

void FlatPainter::icon(const std::string& name, Rect rect, float fill, Color tint) {
    const Vec2 pixels = glm::abs(rect.size()) * pixelsPerUnit();
    // Asked for by its longer side in pixels as it will appear.
    const GLuint texture = icons.get(name, std::max(pixels.x, pixels.y));
    if (texture == 0) return;
    use(iconProgram, texture);
    rect.max.x = lerp(rect.min.x, rect.max.x, fill);
    // With a fill of 0.25 both the quad and its part of the texture are a quarter as wide, so the
    // icon is cut off and not squeezed. The second coordinate is 1 at the bottom and 0 at the top.
    addQuad(rect, {{0, 1}, {fill, 0}}, {.color = premultiplied(tint)}, premultiplied(tint));
}

void FlatPainter::panel(Rect rect, const Panel& style) {
    const Vec2 half = glm::abs(rect.size()) / 2.0f;
    // No more than half the shorter side: a panel of 2 by 0.5 with a corner radius of 1 gets 0.25,
    // and so has round ends.
    const float radius = std::min({style.cornerRadius, half.x, half.y});
    const Vertex model{.color = premultiplied(style.tint),
                       .rim = premultiplied(style.borderColor),
                       .shape = {half, radius, style.border},
                       .softness = style.softness};
    // An edge is smoothed over a pixel. A full screen has none, and is cheaper without.
    use(style.fullScreen ? plainProgram : panelProgram);
    // About one pixel in the object's units, 0.01 at 100 pixels a unit, to leave room for the
    // smoothed edge. The points grow by the same amount, so the panel itself keeps its size.
    const Vec2 margin = 1.0f / glm::max(pixelsPerUnit(), 1.0f);
    addQuad(grown(rect, margin), grown({-half, half}, margin), model, premultiplied(style.tint * style.gradient));
}

void FlatPainter::glyph(const Glyph& glyph, Vec2 pen, float em, float thickening, Color tint) {
    // Only as much of the field's margin is drawn as the edge needs.
    const float grow = std::min(thickening, mostThickening) * Font::fieldPixelsPerEm;
    // How much of the field one pixel covers: a field of 40 texels an em, drawn at 20 pixels an
    // em, gives 2. Small text therefore needs more of the margin.
    const float texelsPerPixel = Font::fieldPixelsPerEm / std::max(em * pixelsPerUnit().y, 1.0f);
    // What the thickening, one pixel of smoothing and one texel in reserve leave over. It is cut
    // from the quad in ems and from the atlas in texels, by equal amounts, or the letter would be
    // stretched.
    const float spare = std::max(Font::fieldReach - grow - texelsPerPixel - 1, 1.0f);
    const Rect box = grown(glyph.box, Vec2{-spare / Font::fieldPixelsPerEm});
    const Rect texels = grown(atlas.placeOf(glyph), Vec2{-spare});

    constexpr float side = GlyphAtlas::side;
    const Rect points{texels.min / side, texels.max / side};
    // The outline lies at 0.5 in the field, which falls by 1 / fieldSpan with each texel outwards.
    // Lowering the threshold by grow / fieldSpan thus moves the edge out by grow texels.
    const Vertex model{.color = premultiplied(tint), .shape = {0.5f - grow / fieldSpan, fieldSpan / side, 0, 0}};
    use(glyphProgram, atlas.texture);
    addQuad({pen + box.min * em, pen + box.max * em}, points, model, model.color);
}

void FlatPainter::use(const gl::Program& program, GLuint texture) {
    const State state{&program, texture, placement.testsDepth, placement.scissor};
    // Only the last batch is compared. Joining an earlier one of equal state would draw this shape
    // beneath those added in between.
    if (batches.empty() || batches.back().state != state)
        batches.push_back({state, static_cast<int>(vertices.size()), 0});
}

void FlatPainter::addQuad(Rect rect, Rect points, const Vertex& model, Vec4 bottomColor) {
    static const std::array<Vec2, 6> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
    for (const Vec2& corner : corners) {
        Vertex& vertex = vertices.emplace_back(model);
        vertex.clip = placement.toClip * Vec4(glm::mix(rect.min, rect.max, corner), 0, 1);
        vertex.point = glm::mix(points.min, points.max, corner);
        // Only the two lower corners change, and the colour blends between them and the upper
        // ones.
        if (corner.y == 0) vertex.color = bottomColor;
    }
    // Counted for the last batch, so use must have been called before.
    batches.back().count += corners.size();
}

Vec4 FlatPainter::premultiplied(Color tint) const {
    const Color color = tint * placement.color;
    const float alpha = clamp01(color.a);
    // With premultiplied blending, alpha is how much of the background is covered. At 0 none is,
    // and the colour is simply added as a glow.
    return {Vec3{color.r, color.g, color.b} * alpha, placement.additive ? 0 : alpha};
}

Vec2 FlatPainter::pixelsPerUnit() const {
    constexpr float nearest = 0.5f;
    const Mat4& toClip = placement.toClip;
    // Clip space is 2 wide, hence half the viewport. The w is that of the object's origin, and its
    // lower bound keeps an origin at or behind the camera from giving an infinite or negative
    // scale. Without perspective, where w is 1, a y axis of length 0.2 on a viewport 1080 high
    // gives 108 pixels.
    const Vec2 scale = viewport / 2.0f / std::max(toClip[3].w, nearest);
    return {length(Vec2(toClip[0]) * scale), length(Vec2(toClip[1]) * scale)};
}

void FlatPainter::flush() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    for (const auto& [state, first, count] : batches) {
        state.program->use();
        // A batch without a texture leaves the last one bound.
        if (state.texture != 0) glBindTexture(GL_TEXTURE_2D, state.texture);
        (state.testsDepth ? glEnable : glDisable)(GL_DEPTH_TEST);
        glScissor(state.scissor.x, state.scissor.y, state.scissor.z, state.scissor.w);
        glDrawArrays(GL_TRIANGLES, first, count);
    }
    glBindVertexArray(0);
    vertices.clear();
    batches.clear();
}

}  // namespace zel
