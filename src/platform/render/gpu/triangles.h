#pragma once

#include "platform/render/gpu/gl.h"

namespace zel {

/// Unlit triangles that are made anew each frame: the sky, lines and particles.
class Triangles {
public:
    struct Corner {
        Vec3 position;
        Vec4 color;  ///< Premultiplied, so with an alpha of 0 it only adds light.
    };

    Triangles();

    void add(const Corner& a, const Corner& b, const Corner& c) { corners.insert(corners.end(), {a, b, c}); }
    void add(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
        corners.insert(corners.end(), {a, b, c, a, c, d});
    }
    void addFan(const Corner& centre, std::span<const Corner> rim);
    void addRibbon(Vec3 from, Vec3 to, Vec3 halfWidth, Vec4 color);

    /// Draws them, from both sides and with the state that is set, and forgets them. Returns how many there were.
    int flush(gl::Program& program, const Mat4& viewProjection);

private:
    std::vector<Corner> corners;
    gl::VertexArray layout;
    gl::Buffer buffer;
};

inline Vec4 premultiplied(Vec3 color, float alpha) {
    return Vec4(color, 1) * alpha;
}

}  // namespace zel
