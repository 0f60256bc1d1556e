/*
 * Decodes a text into letters, breaks them into rows and finds the size at which they fit. Rows
 * are measured in ems, so a change of size rescales them without measuring again, unless wrapping
 * moves the breaks. The constructor does all the fitting; `size` and `glyphs` then read the
 * finished rows.
 */
#include "platform/ui/text_layout.h"

#include <bit>

namespace zel {
namespace {

constexpr float shrinkStep = 0.95f;
constexpr int mostShrinkSteps = 30;

/// A broken sequence becomes a question mark.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[at++]);
        const int length = std::countl_one(lead);
        // Keeps the payload bits of the lead byte: 0xC3 has two leading ones, so the mask is 0x1f
        // and 3 remains. With the next byte 0xA9 that makes 0xE9.
        char32_t letter = lead & (0x7f >> length);
        int missing = std::max(length - 1, 0);
        // Stops at a byte that does not continue the sequence and leaves it unread, so it starts
        // the next letter.
        for (; missing > 0 && at < text.size() && (text[at] & 0xc0) == 0x80; --missing) {
            letter = letter << 6 | (text[at++] & 0x3f);
        }
        if (letter == U'\t') letter = U' ';
        // A length of 1 means a continuation byte without a lead.
        if (letter != U'\r') letters += missing > 0 || length == 1 ? U'?' : letter;
    }
    return letters;
}

}  // namespace

std::size_t letterCount(std::string_view text) {
    return decodeUtf8(text).size();
}

// Keeps a reference to the text, which must outlive the layout.
TextLayout::TextLayout(const Text& text)
    : style(text), font(Font::get(text.bold)), letters(decodeUtf8(text.text)), fittedEm(text.size) {
    breakIntoRows();
    // Smaller letters need fewer lines, so wrapped text is shrunk by trial.
    for (int step = 0; style.wrapWidth > 0 && room() < 1 && step < mostShrinkSteps; ++step) {
        fittedEm *= shrinkStep;
        breakIntoRows();
    }
    // The breaks stay as they are here, so one exact scaling closes the gap that is left. For
    // unwrapped text this is the only shrinking.
    fittedEm *= std::min(room(), 1.0f);
}

// The tighter axis decides: a block of 4 by 1 in a fit of 2 by 3 gives 0.5. An axis with a fit of
// 0 is unlimited, and the result is never above 1.
float TextLayout::room() const {
    float least = 1;
    const Vec2 needed = size();
    for (int axis = 0; axis < 2; ++axis) {
        if (style.fit[axis] > 0 && needed[axis] > style.fit[axis])
            least = std::min(least, style.fit[axis] / needed[axis]);
    }
    return least;
}

void TextLayout::breakIntoRows() {
    const float maxWidth = style.wrapWidth > 0 ? style.wrapWidth / fittedEm : std::numeric_limits<float>::infinity();
    rows.clear();
    // Running up to and including the end gives an empty text one row, which `size` relies on, and
    // a final newline an empty last row.
    for (std::size_t begin = 0; begin <= letters.size();) {
        const Row& row = rows.emplace_back(rowFrom(begin, maxWidth));
        // The blank or newline at a break is skipped, but a letter there must open the next row.
        const bool endsInsideWord = row.end < letters.size() && letters[row.end] != U' ' && letters[row.end] != U'\n';
        begin = endsInsideWord ? row.end : row.end + 1;
    }
}

// For "aa bb" with advances of 1 and a limit of 4, the second b overflows and the row returned is
// "aa", width 2. A word with no blank before it is cut, but a row takes at least one letter,
// however narrow the limit, so `breakIntoRows` moves on.
TextLayout::Row TextLayout::rowFrom(std::size_t begin, float maxWidth) const {
    Row row{begin, begin, 0};
    std::optional<Row> toLastBlank;
    for (; row.end < letters.size() && letters[row.end] != U'\n'; ++row.end) {
        const float width = row.width + font.advance(letters[row.end]);
        if (letters[row.end] == U' ') {
            toLastBlank = row;
        } else if (width > maxWidth && row.end > begin) {
            return toLastBlank.value_or(row);
        }
        row.width = width;
    }
    return row;
}

Vec2 TextLayout::size() const {
    const float width = std::ranges::max(rows, {}, &Row::width).width;
    return Vec2{width, Font::capitalHeight + static_cast<float>(rows.size() - 1) * style.lineSpacing} * fittedEm;
}

std::vector<PlacedGlyph> TextLayout::glyphs(Vec2 topLeft) const {
    const float blockWidth = size().x;
    // Maps a direction of -1, 0 or 1 to 0, 0.5 or 1, the share of the spare width put before the
    // row.
    const float alignment = (directionOf(style.pivot).x + 1) / 2;
    std::vector<PlacedGlyph> placed;
    Vec2 pen{0, topLeft.y - Font::capitalHeight * fittedEm};
    for (const Row& row : rows) {
        pen.x = topLeft.x + (blockWidth - row.width * fittedEm) * alignment;
        for (std::size_t at = row.begin; at < row.end; ++at) {
            const Glyph& glyph = font.glyph(letters[at]);
            // A glyph with nothing to draw still moves the pen.
            if (!glyph.distances.empty()) placed.push_back({&glyph, pen});
            pen.x += font.advance(letters[at]) * fittedEm;
        }
        pen.y -= style.lineSpacing * fittedEm;
    }
    return placed;
}

}  // namespace zel
