/*
 * Turns icons and letters into GL textures on demand and remembers them. An icon gets a texture
 * per name and rounded size, drawn from its SVG file with SDL_image and premultiplied before
 * upload. Letters share a single texture, filled left to right in shelves. Their places are kept
 * by glyph address, so a glyph must stay where it is in memory while it is in use.
 */
#include "platform/ui/flat_textures.h"

#include <SDL_image.h>

#include "platform/content.h"
#include "platform/run.h"
#include "platform/screen.h"

namespace zel {
namespace {

constexpr float smallestIcon = 16;
constexpr float largestIcon = 2048;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Sizes go up by half an octave: near enough to stay crisp, and few enough for an icon that zooms.
int rasterSize(float pixels) {
    // Only a passing flash outgrows the screen, and is not worth the wait or the memory.
    const auto screenSide = static_cast<float>(std::max(screen::size().x, screen::size().y));
    const float wanted = pixels > smallestIcon ? std::min({pixels, screenSide, largestIcon}) : smallestIcon;
    // For 100 wanted pixels, twice the logarithm is 13.29, rounded up to 14, which gives 2 to the
    // 7th, or 128. The rounding comes after the caps, so the result may exceed the screen's side.
    return roundToInt(std::exp2(std::ceil(std::log2(wanted) * 2) / 2));
}

Surface rasterise(const std::string& icon, int size) {
    Surface surface(nullptr, SDL_FreeSurface);
    if (!content::exists("icons", icon)) return surface;
    if (SDL_RWops* file = SDL_RWFromFile(content::pathOf("icons", icon).c_str(), "rb")) {
        surface.reset(IMG_LoadSizedSVG_RW(file, size, size));
        // IMG_LoadSizedSVG_RW leaves the file open, so it is closed here whether or not the load
        // worked.
        SDL_RWclose(file);
    }
    return surface;
}

void premultiply(SDL_Surface& surface) {
    for (Rgba8& pixel : std::span(static_cast<Rgba8*>(surface.pixels), surface.w * surface.h)) {
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * pixel.a / 255;
    }
}

}  // namespace

GLuint IconTextures::get(const std::string& icon, float pixelsAcross) {
    const int size = rasterSize(pixelsAcross);
    // The empty entry goes in before loading, so a bad icon is reported once per size and
    // afterwards yields 0 without another load.
    const auto [entry, isNew] = textures.try_emplace({icon, size});
    std::optional<gl::Texture>& texture = entry->second;
    if (!isNew) return texture ? GLuint{*texture} : 0;

    const Surface surface = rasterise(icon, size);
    if (!surface) {
        Run::current().reportFault(fmt::format("the icon '{}' is missing or unreadable", icon));
        return 0;
    }
    premultiply(*surface);
    gl::allocate(texture.emplace(), GL_RGBA8, {surface->w, surface->h}, GL_LINEAR);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, surface->w, surface->h, GL_RGBA, GL_UNSIGNED_BYTE, surface->pixels);
    return *texture;
}

GlyphAtlas::GlyphAtlas() {
    gl::allocate(texture, GL_R8, {side, side}, GL_LINEAR);
}

Rect GlyphAtlas::placeOf(const Glyph& glyph) {
    if (const auto known = places.find(&glyph); known != places.end()) return known->second;
    // Starts a new shelf above the tallest glyph of the present one; the exchange also resets that
    // height for the new shelf.
    if (cursor.x + glyph.pixels.x > side) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (cursor.y + glyph.pixels.y > side) {
        // Some 800 different letters have been shown. Start afresh; this frame may show a few wrong ones.
        places.clear();
        cursor = {0, 0};
    }

    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows hold one byte per texel, so a width such as 30 would be misread under GL's default
    // alignment of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, cursor.x, cursor.y, glyph.pixels.x, glyph.pixels.y, GL_RED, GL_UNSIGNED_BYTE,
                    glyph.distances.data());
    const Rect place{Vec2(cursor), Vec2(cursor + glyph.pixels)};
    cursor.x += glyph.pixels.x;
    shelfHeight = std::max(shelfHeight, glyph.pixels.y);
    return places[&glyph] = place;
}

}  // namespace zel
