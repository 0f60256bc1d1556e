/*
 * Resolves the paint texts of content into colours. A text is taken apart from its end: first the
 * glow suffix, then a shade factor, and what remains is a name or hex digits. Names are followed
 * through the palette's own entries and then the common palette, and entries are stored as text,
 * so they are resolved anew at each use and may refer to names set later. `require` adds the error
 * messages to what `resolve` finds.
 */
#include "platform/render/palette.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/content.h"
#include "platform/render/mesh.h"
#include "platform/run.h"

namespace zel {
namespace {

constexpr std::string_view glowSuffix = " glow";
// Caps the steps from name to name, so entries that refer to each other in a circle come out as
// unknown instead of recursing on.
constexpr int longestTrail = 16;

struct CommonPalette final : System {
    Palette palette = content::exists("palettes", "common") ? Palette::named("common") : Palette{};
};

std::optional<Paint> parseHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The digits must reach the end of the text, so a word of the right length with other letters
    // in it is no colour.
    if ((text.size() != 6 && text.size() != 8) || std::from_chars(text.data(), end, bits, 16).ptr != end) return {};
    // Six digits get full opacity: 8a5a30 becomes 8a5a30ff.
    if (text.size() == 6) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Paint{{channel(24), channel(16), channel(8), channel(0)}};
}

}  // namespace

std::string Paint::toText() const {
    const Rgba8 bytes = toRgba8(color);
    return fmt::format("{:02x}{:02x}{:02x}{:02x}{}", bytes.r, bytes.g, bytes.b, bytes.a, glows ? glowSuffix : "");
}

Palette Palette::fromContent(const Data& data) {
    // A name is loaded and read by the same rules, so the item may itself be a name or a list. In
    // a list, later palettes win.
    if (data.isScalar()) return fromContent(content::load("palettes", data.text(), data));
    Palette palette;
    if (data.isList()) {
        for (const Data& item : data.items()) palette.merge(fromContent(item));
    } else {
        for (const auto& [name, paint] : data.entries()) {
            if (paint) palette.set(name, paint.text());
        }
    }
    return palette;
}

Palette Palette::named(std::string_view name) {
    return fromContent(content::load("palettes", name));
}

void Palette::merge(const Palette& other) {
    for (const auto& [name, paint] : other.entries) entries[name] = paint;
}

std::optional<Paint> Palette::resolve(std::string_view paint) const {
    return resolve(paint, 0);
}

std::optional<Paint> Palette::resolve(std::string_view paint, int depth) const {
    if (depth > longestTrail) return {};
    // The suffix has to go before the star is sought: in "wood*.8 glow" the factor would otherwise
    // be ".8 glow", which is no number.
    if (paint.ends_with(glowSuffix)) {
        const auto base = resolve(paint.substr(0, paint.size() - glowSuffix.size()), depth);
        return base ? std::optional(Paint{base->color, true}) : base;
    }
    // The last star is split off first and the rest is resolved again, so factors multiply:
    // "wood*.5*.5" is a quarter of the wood's brightness. A base that glows goes on glowing.
    if (const std::size_t star = paint.rfind('*'); star != std::string_view::npos) {
        float shade = 0;
        const char* end = paint.data() + paint.size();
        const auto [stop, error] = std::from_chars(paint.data() + star + 1, end, shade);
        auto base = resolve(paint.substr(0, star), depth);
        if (!base || stop != end || error != std::errc{}) return {};
        base->color = base->color * Color{shade, shade, shade};
        return base;
    }
    const Palette& common = runSystem<CommonPalette>().palette;
    if (const auto own = entries.find(paint); own != entries.end()) {
        // "wood: wood*.8" means the common wood.
        const std::string_view text = own->second;
        const bool namesItself = text.substr(0, text.find_first_of("* ")) == paint;
        // From here on the trail sees only the common palette. Within that palette, an entry that
        // names itself runs into `longestTrail` and gives nothing.
        return (namesItself ? common : *this).resolve(text, depth + 1);
    }
    if (const auto shared = common.entries.find(paint); shared != common.entries.end()) {
        return resolve(shared->second, depth + 1);
    }
    // Comes last, so a name made of hex digits wins over the colour it spells.
    return parseHex(paint);
}

Paint Palette::require(std::string_view paint, const Data& usedAt) const {
    if (const auto found = resolve(paint)) return *found;
    Palette known = runSystem<CommonPalette>().palette;
    // Own entries win here as they do in `resolve`, so the message quotes the entry that was
    // followed. A known name with a bad trail is told apart from a name nobody gave.
    known.merge(*this);
    if (const auto entry = known.entries.find(paint); entry != known.entries.end()) {
        usedAt.fail(fmt::format("the palette gives '{}' the unknown paint '{}'", paint, entry->second));
    }
    std::vector<std::string> names;
    for (const auto& entry : known.entries) names.push_back(entry.first);
    usedAt.fail(fmt::format("unknown paint '{}'{}", paint, suggestNearest(paint, names)));
}

std::string Palette::toText() const {
    std::string text;
    for (const auto& [name, paint] : entries) text += (text.empty() ? "" : ", ") + name + ": " + paint;
    return "{" + text + "}";
}

}  // namespace zel
