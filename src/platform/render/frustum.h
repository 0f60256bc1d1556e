/*
 * Takes six clip planes from a view-projection matrix and tests boxes against them, to leave out
 * what lies wholly outside the view.
 */
#pragma once

#include <array>

#include "platform/render/mesh.h"

namespace zel {

/// The part of the world that a view shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            // A clip-space point is inside when -w <= x <= w, that is w + x >= 0 and w - x >= 0;
            // likewise for y and z.
            planes[axis * 2] = rows[3] + rows[axis];
            planes[axis * 2 + 1] = rows[3] - rows[axis];
        }
    }

    bool touches(const Extent& extent) const {
        if (extent.isEmpty()) return false;
        const Vec4 centre{extent.centre(), 1};
        const Vec3 half = extent.size() / 2.0f;
        for (const Vec4& plane : planes) {
            // The second term is how far the box reaches towards the plane, so a box fails when
            // even its nearest corner is outside. The negated comparison also rejects NaN. Boxes
            // near a corner of the view may pass without being visible.
            if (!(dot(plane, centre) + dot(glm::abs(Vec3(plane)), half) >= 0)) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes;
};

}  // namespace zel
