/*
 * Checks the size that text reports after wrapping and fitting, then draws a HUD of panels, a
 * sprite, text and a scroll area and compares chosen pixels exactly.
 */
#include "platform/render/drawing.h"
#include "platform/ui.h"
#include "support/test_run.h"

namespace zel {
namespace {

TEST(Text, WrapsAndShrinksToFit) {
    Text label;
    label.text = "Reach the extraction point unseen";
    const Vec2 line = label.bounds().size();

    label.wrapWidth = line.x * 0.7f;
    EXPECT_LE(label.bounds().size().x, label.wrapWidth);
    // At 0.7 of its width the line breaks once, adding one line's height.
    EXPECT_FLOAT_EQ(label.bounds().size().y, line.y + label.size * label.lineSpacing);

    label.fit = {0, 0.2f};
    EXPECT_LE(label.bounds().size().y, 0.2001f);

    label.fit = Vec2{0};
    // There is no space to break at, and the last two bytes are not valid UTF-8, yet the width
    // must hold.
    label.text = "Unbreakable\xff\xc3";
    label.wrapWidth = 0.5f;
    EXPECT_LE(label.bounds().size().x, 0.5f);
}

TEST(Flats, AreDrawnByDepthTintedFilledAndClipped) {
    TestRun game({.screenSize = {960, 540}});
    game.load(R"(
objects:
  - prefab: hud_camera
    children:
      - {at: [-4, 0, -1], Panel: {color: "#ffff00", tint: "#ff00ff"}}
      - {at: [-4, 0], Panel: {color: "#0000ff"}}
      - {Panel: {size: [7, 5], color: "#0000ff"}}
      - {at: [-2, 0], Sprite: {icon: disc, color: "#00ff00", fill: 0.5}}
      - {at: [0, 0], Text: {text: I, size: 3, bold: true}}
      - at: [2, 0]
        ScrollArea: {content: "@./Content", size: [1, 1]}
        children: [{name: Content, Panel: {size: [1, 4], color: "#ff0000"}}]
)");
    const Picture picture = render::capture();
    const Rgba8 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255};
    // Yellow tinted with magenta leaves red, and that panel is listed first but lies nearer. The
    // disc is filled on its left half. The list's content is 4 tall but is cut off at 0.5.
    const std::pair<Vec2, Rgba8> expected[] = {{{-4, 0}, red},   {{-2.2f, 0}, green}, {{-1.8f, 0}, blue},
                                               {{0, 0}, white},  {{0, 1.1f}, blue},   {{2, 0.4f}, red},
                                               {{2, 0.6f}, blue}};
    for (const auto& [point, color] : expected) {
        // 960 pixels over 9.6 units make 100 to the unit, with y turned downwards: {-4, 0} is
        // pixel (80, 270).
        const glm::ivec2 pixel = Vec2{480, 270} + Vec2{100, -100} * point;
        EXPECT_EQ(picture.pixels[pixel.y * picture.size.x + pixel.x], color) << valueText(point);
    }
}

}  // namespace
}  // namespace zel
