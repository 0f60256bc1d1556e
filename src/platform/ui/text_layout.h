#pragma once

#include "platform/ui/font.h"

namespace zel {

struct PlacedGlyph {
    const Glyph* glyph;
    Vec2 pen;
};

/// A text broken into lines, at the size at which it fits.
class TextLayout {
public:
    explicit TextLayout(const Text& text);

    float em() const { return fittedEm; }
    /// From the top of the first line's capitals to the last baseline.
    Vec2 size() const;
    std::vector<PlacedGlyph> glyphs(Vec2 topLeft) const;

private:
    struct Row {
        std::size_t begin;
        std::size_t end;
        float width;  ///< In ems.
    };

    void breakIntoRows();
    Row rowFrom(std::size_t begin, float maxWidth) const;
    /// 1 or more if it fits.
    float room() const;

    const Text& style;
    Font& font;
    std::u32string letters;
    std::vector<Row> rows;
    float fittedEm;
};

}  // namespace zel
