#pragma once

#include "platform/render/gpu/gl.h"
#include "platform/ui/font.h"

namespace zel {

/// Icons, rasterised at about the size at which they are shown.
class IconTextures {
public:
    /// Premultiplied. 0 for an icon that cannot be read, which is a fault.
    GLuint get(const std::string& icon, float pixelsAcross);

private:
    std::map<std::pair<std::string, int>, std::optional<gl::Texture>> textures;
};

/// The distance fields of every letter shown so far, in one texture.
class GlyphAtlas {
public:
    static constexpr int side = 2048;

    GlyphAtlas();
    /// In texels.
    Rect placeOf(const Glyph& glyph);

    const gl::Texture texture;

private:
    std::unordered_map<const Glyph*, Rect> places;
    glm::ivec2 cursor{0};
    int shelfHeight = 0;
};

}  // namespace zel
