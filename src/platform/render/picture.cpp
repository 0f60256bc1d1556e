/*
 * Copies one picture into another and writes a picture out as PNG, with pixels held row after row
 * without gaps.
 */
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>

#include "platform/render/drawing.h"

namespace zel {

// Nothing is clipped, so `other` must fit wholly inside. Pasted at (2, 3) into a picture 10 wide,
// its row 1 starts at index (3 + 1) * 10 + 2 = 42.
void Picture::paste(const Picture& other, glm::ivec2 topLeft) {
    for (int row = 0; row < other.size.y; ++row) {
        std::copy_n(&other.pixels[row * other.size.x], other.size.x, &pixels[(topLeft.y + row) * size.x + topLeft.x]);
    }
}

void Picture::savePng(const std::filesystem::path& file) const {
    std::vector<Rgba8> opaque = pixels;
    for (Rgba8& pixel : opaque) pixel.a = 255;
    // The surface borrows the pixels of `opaque` without copying them, so `opaque` must outlive
    // it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace zel
