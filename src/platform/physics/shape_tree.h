#pragma once

#include "platform/physics/shape.h"

namespace zel::physics {

/// Finds shapes by where they are.
class ShapeTree {
public:
    /// Files the shape under its present bounds; one without geometry is taken out.
    void update(Shape& shape);
    void remove(Shape& shape);

    /// Oldest first, so that no result depends on how the tree happened to grow.
    std::vector<Shape*> within(const btDbvtVolume& volume) const;
    /// Every shape whose bounds the line may cross, in no order.
    std::vector<Shape*> along(Vec3 from, Vec3 to) const;

private:
    btDbvt tree;
};

}  // namespace zel::physics
