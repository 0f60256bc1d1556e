/*
 * Gathers coloured triangles in memory until `flush` uploads them, draws them in one call and
 * empties the list, ready to be filled again for another program or matrix.
 */
#include "platform/render/gpu/triangles.h"

namespace zel {

Triangles::Triangles() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    gl::attribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    gl::attribute(1, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, color));
    glBindVertexArray(0);
}

void Triangles::addFan(const Corner& centre, std::span<const Corner> rim) {
    // The remainder closes the fan: with four rim corners the last triangle joins corner 3 to
    // corner 0.
    for (std::size_t index = 0; index < rim.size(); ++index) add(centre, rim[index], rim[(index + 1) % rim.size()]);
}

void Triangles::addRibbon(Vec3 from, Vec3 to, Vec3 halfWidth, Vec4 color) {
    add({from - halfWidth, color}, {from + halfWidth, color}, {to + halfWidth, color}, {to - halfWidth, color});
}

int Triangles::flush(gl::Program& program, const Mat4& viewProjection) {
    const auto count = static_cast<GLsizei>(corners.size());
    if (count == 0) return 0;
    program.set("uViewProjection", viewProjection);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, count * static_cast<GLsizeiptr>(sizeof(Corner)), corners.data(), GL_STREAM_DRAW);
    // Flat shapes may face either way. Culling stays off afterwards, so a later draw that needs it
    // must turn it on.
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, count);
    corners.clear();
    return count / 3;
}

}  // namespace zel
