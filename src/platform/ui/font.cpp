#include "platform/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

namespace zel {
namespace {

constexpr std::array fontFolders{"/usr/share/fonts/truetype/play", "/usr/local/share/fonts", "/usr/share/fonts/TTF"};

}  // namespace

Font& Font::get(bool bold) {
    static Font regular("Play-Regular.ttf");
    static Font heavy("Play-Bold.ttf");
    return bold ? heavy : regular;
}

Font::Font(std::string_view fileName) {
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType could not be started");
    for (const char* folder : fontFolders) {
        if (FT_New_Face(library, fmt::format("{}/{}", folder, fileName).c_str(), 0, &face) != 0) continue;
        const FT_Int reach = fieldReach;
        FT_Property_Set(library, "bsdf", "spread", &reach);
        FT_Set_Pixel_Sizes(face, 0, fieldPixelsPerEm);
        return;
    }
    FT_Done_FreeType(library);
    throw std::runtime_error(fmt::format("the font {} is missing: install the package fonts-play", fileName));
}

Font::~Font() {
    FT_Done_FreeType(library);
}

float Font::advance(char32_t letter) {
    const auto [entry, isNew] = advances.try_emplace(letter, 0.0f);
    if (isNew && FT_Load_Char(face, letter, FT_LOAD_NO_SCALE) == 0) {
        entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
    }
    return entry->second;
}

const Glyph& Font::glyph(char32_t letter) {
    const auto [entry, isNew] = glyphs.try_emplace(letter);
    Glyph& made = entry->second;
    // A field made from the bitmap is many times quicker than one made from the outline, and copes with overlaps.
    if (!isNew || FT_Load_Char(face, letter, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return made;
    const FT_GlyphSlot slot = face->glyph;
    if (slot->bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return made;

    made.pixels = {slot->bitmap.width, slot->bitmap.rows};
    const Vec2 corner(slot->bitmap_left, slot->bitmap_top - made.pixels.y);
    made.box = {corner / float{fieldPixelsPerEm}, (corner + Vec2(made.pixels)) / float{fieldPixelsPerEm}};
    for (int row = 0; row < made.pixels.y; ++row) {
        const std::uint8_t* first = slot->bitmap.buffer + row * slot->bitmap.pitch;
        made.distances.insert(made.distances.end(), first, first + made.pixels.x);
    }
    return made;
}

}  // namespace zel
