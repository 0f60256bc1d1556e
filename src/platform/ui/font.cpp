/*
 * Loads the typeface with FreeType and turns letters into advances and distance fields, each
 * worked out at first request and kept. Tracer's callbacks cut a letter's outline into straight
 * edges in pixels, from which distanceField makes the Glyph. References handed out by glyph stay
 * good as more letters arrive, because an unordered_map does not move its elements; GlyphAtlas
 * relies on that when it keys places by address.
 */
#include "platform/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "platform/ui/distance_field.h"

namespace zel {
namespace {

constexpr std::array fontFolders{"/usr/share/fonts/truetype/play", "/usr/local/share/fonts", "/usr/share/fonts/TTF"};

/// Follows an outline, cutting its curves into straight edges.
struct Tracer {
    static constexpr int edgesPerCurve = 5;
    // FreeType gives scaled outlines in 1/64 pixel, so 96 units are 1.5 pixels.
    static constexpr float unitsPerPixel = 64;

    std::vector<OutlineEdge> edges;
    Vec2 pen{0};

    static Vec2 pointOf(const FT_Vector* vector) { return Vec2(vector->x, vector->y) / unitsPerPixel; }

    static int move(const FT_Vector* to, void* self) {
        static_cast<Tracer*>(self)->pen = pointOf(to);
        return 0;
    }

    static int line(const FT_Vector* to, void* self) {
        static_cast<Tracer*>(self)->drawTo(pointOf(to));
        return 0;
    }

    static int curve(const FT_Vector* control, const FT_Vector* to, void* self) {
        Tracer& tracer = *static_cast<Tracer*>(self);
        const Vec2 from = tracer.pen;
        for (int edge = 1; edge < edgesPerCurve; ++edge) {
            const float share = static_cast<float>(edge) / edgesPerCurve;
            tracer.drawTo(lerp(lerp(from, pointOf(control), share), lerp(pointOf(control), pointOf(to), share), share));
        }
        // The last edge goes to the exact end point, so the next edge starts there without a
        // rounding gap.
        return line(to, self);
    }

    void drawTo(Vec2 to) { edges.push_back({std::exchange(pen, to), to}); }
};

}  // namespace

// Both weights load on the first call, whichever is asked for, so a missing file of either makes
// it throw.
Font& Font::get(bool bold) {
    static Font regular("Play-Regular.ttf");
    static Font heavy("Play-Bold.ttf");
    return bold ? heavy : regular;
}

Font::Font(std::string_view fileName) {
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType could not be started");
    for (const char* folder : fontFolders) {
        if (FT_New_Face(library, fmt::format("{}/{}", folder, fileName).c_str(), 0, &face) != 0) continue;
        FT_Set_Pixel_Sizes(face, 0, fieldPixelsPerEm);
        return;
    }
    // The destructor does not run when the constructor throws, so the library is released by hand.
    FT_Done_FreeType(library);
    throw std::runtime_error(fmt::format("the font {} is missing: install the package fonts-play", fileName));
}

Font::~Font() {
    // This also frees the face, which belongs to the library.
    FT_Done_FreeType(library);
}

float Font::advance(char32_t letter) {
    // A letter that fails to load keeps 0 and is not tried again. Unscaled advances are in font
    // units: 1024 in a face of 2048 per em gives 0.5.
    const auto [entry, isNew] = advances.try_emplace(letter, 0.0f);
    if (isNew && FT_Load_Char(face, letter, FT_LOAD_NO_SCALE) == 0) {
        entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
    }
    return entry->second;
}

const Glyph& Font::glyph(char32_t letter) {
    const auto [entry, isNew] = glyphs.try_emplace(letter);
    // Hinting would bend the outline to the pixel grid of this one size, while the field is shown
    // at many. A failed load leaves an empty glyph.
    if (isNew && FT_Load_Char(face, letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
        // TrueType has no cubic curves.
        const FT_Outline_Funcs steps{.move_to = Tracer::move, .line_to = Tracer::line, .conic_to = Tracer::curve};
        Tracer tracer;
        FT_Outline_Decompose(&face->glyph->outline, &steps, &tracer);
        entry->second = distanceField(tracer.edges);
    }
    return entry->second;
}

}  // namespace zel
