#pragma once

#include "platform/scene.h"

namespace zel {

namespace site {
class Layout;
}

/// What the ground is made of, as a map of layer weights over the plan of the scene's site.
/// The layers are grass, soil, stone, metal and wood, in that order.
class Terrain final : public Component {
public:
    /// Empty in a scene without a site.
    static Ref<Terrain> active();

    /// The corner with the least x, y and z.
    Vec3 origin() const;
    Vec3 size() const;
    /// Columns along X and rows along Z.
    glm::ivec2 mapSize() const;
    /// One for each layer. A cell beyond the map has the weights of the nearest one within it.
    std::vector<float> weightsAt(int column, int row) const;

    /// The columns and rows of the site's plan.
    glm::ivec2 planSize() const;
    /// The ground at a column and row of that plan.
    Vec3 locate(Vec2 cell) const;

    void setLayout(std::shared_ptr<const site::Layout> laidOut) { layout = std::move(laidOut); }
    const site::Layout& siteLayout() const { return *layout; }

private:
    std::shared_ptr<const site::Layout> layout;
};

}  // namespace zel
