/*
 * Defines where flats lie and how they are painted: each kind turns itself into painter calls in
 * its own units. An enabled flat is listed in the Stage by raw pointer, from onEnable until
 * onDisable. Panels and texts get their rectangle from placed for both culling and painting, so
 * the pivot acts the same way in both. Text lays itself out anew for each of these calls.
 */
#include "platform/content.h"
#include "platform/ui/flat_painter.h"
#include "platform/ui/stage.h"
#include "platform/ui/text_layout.h"

namespace zel {
namespace {

constexpr float fullScreenSize = 200;  ///< Enough for a dialog that zooms in from a twentieth of its size.

Rect leftPart(Rect rect, float share) {
    rect.max.x = lerp(rect.min.x, rect.max.x, share);
    return rect;
}

}  // namespace

IconName IconName::fromContent(const Data& name) {
    IconName icon;
    // Missing data leaves the name empty, and Sprite::paint then draws nothing.
    if (name) icon = name.text();
    if (!icon.empty()) content::pathOf("icons", icon, name);
    return icon;
}

void Flat::describe(Type<Flat>& type) {
    type.inherit<Renderer>();
    type.field("tint", &Flat::tint);
    type.field("pivot", &Flat::pivot);
    type.field("billboard", &Flat::billboard);
    type.field("onTop", &Flat::onTop);
    type.field("additive", &Flat::additive);
    type.state("opacity", &Flat::opacity);
}

Extent Flat::extent() const {
    const Rect rect = bounds();
    return Extent{Vec3(rect.min, 0), Vec3(rect.max, 0)}.transformed(object().matrix());
}

// Shifts the rectangle so that the pivot falls on the origin. For a direction of (-1, 1) and a
// size of 4 by 2, the middle is (2, -1) and the rectangle runs from (0, -2) to (4, 0), hanging
// from its top left corner.
Rect Flat::placed(Vec2 size) const {
    const Vec2 middle = -directionOf(pivot) * size / 2.0f;
    return {middle - size / 2.0f, middle + size / 2.0f};
}

void Flat::onEnable() {
    runSystem<Stage>().flats.push_back(this);
}

void Flat::onDisable() {
    std::erase(runSystem<Stage>().flats, this);
}

void Sprite::describe(Type<Sprite>& type) {
    type.inherit<Flat>();
    type.field("icon", &Sprite::icon);
    type.field("size", &Sprite::size);
    type.field("fill", &Sprite::fill);
}

void Sprite::paint(FlatPainter& painter) const {
    if (!icon.empty() && fill > 0) painter.icon(icon, bounds(), clamp01(fill), tint);
}

void Panel::describe(Type<Panel>& type) {
    type.inherit<Flat>();
    type.field("size", &Panel::size);
    type.field("cornerRadius", &Panel::cornerRadius);
    type.field("border", &Panel::border);
    type.field("borderColor", &Panel::borderColor);
    type.field("gradient", &Panel::gradient);
    type.field("softness", &Panel::softness);
    type.field("fill", &Panel::fill);
    type.field("fullScreen", &Panel::fullScreen);
}

Rect Panel::bounds() const {
    return placed(fullScreen ? Vec2{fullScreenSize} : size);
}

void Panel::paint(FlatPainter& painter) const {
    // The rectangle is cut before painting, so the painter sees a narrower panel; a sprite hands
    // over its whole rectangle and the share.
    if (fill > 0) painter.panel(leftPart(bounds(), fill), *this);
}

void Text::describe(Type<Text>& type) {
    type.inherit<Flat>();
    type.field("text", &Text::text);
    type.field("size", &Text::size);
    type.field("wrapWidth", &Text::wrapWidth);
    type.field("fit", &Text::fit);
    type.field("lineSpacing", &Text::lineSpacing);
    type.field("bold", &Text::bold);
    type.field("outline", &Text::outline);
    type.field("shadow", &Text::shadow);
    type.field("outlineColor", &Text::outlineColor);
}

Rect Text::bounds() const {
    return placed(TextLayout(*this).size());
}

void Text::paint(FlatPainter& painter) const {
    const TextLayout layout(*this);
    const Rect block = placed(layout.size());
    const std::vector<PlacedGlyph> glyphs = layout.glyphs({block.min.x, block.max.y});
    // Paints every letter once, with the offset scaled from ems to the flat's units. The passes
    // overlap, so shadow, rim and face must go in that order.
    const auto pass = [&](Vec2 offset, float thickening, Color shade) {
        for (const PlacedGlyph& each : glyphs) {
            painter.glyph(*each.glyph, each.pen + offset * layout.em(), layout.em(), thickening, shade);
        }
    };
    // The rim fades with the text: an outline alpha of 0.5 under a tint alpha of 0.5 gives 0.25.
    const Color rim = outlineColor.withAlpha(outlineColor.a * tint.a);
    if (shadow != Vec2{0}) pass(shadow, outline, rim);
    if (outline > 0) pass(Vec2{0}, outline, rim);
    pass(Vec2{0}, 0, tint);
}

}  // namespace zel
