#pragma once

#include <unordered_map>

#include "platform/ui.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace zel {

/// A letter as a distance field, which stays sharp at any size.
struct Glyph {
    Rect box;  ///< In ems from the pen.
    glm::ivec2 pixels{0};
    std::vector<std::uint8_t> distances;  ///< Rows from the bottom; 128 on the outline, more inside.
};

/// The game's one typeface. Lengths are in ems.
class Font {
public:
    static constexpr int fieldPixelsPerEm = 64;
    static constexpr int fieldReach = 10;  ///< Pixels from the outline to where the field ends.
    static constexpr float capitalHeight = 0.65f;

    /// Throws if the typeface is not installed.
    static Font& get(bool bold);
    Font(const Font&) = delete;
    ~Font();

    float advance(char32_t letter);
    const Glyph& glyph(char32_t letter);

private:
    explicit Font(std::string_view fileName);

    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace zel
