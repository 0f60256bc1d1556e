#pragma once

#include "platform/scene.h"

namespace zel {

namespace site {
class Layout;
}

/// Builds a place from `content/sites/`: its scenery, collision, navigation mesh, light, marks and objects.
/// It belongs on a root at the origin, before whatever stands at its marks. See docs/content/sites.md.
class Site final : public Component {
public:
    static void describe(Type<Site>& type);

    Data site;   ///< A name, or the definition itself.
    Data light;  ///< Without one, the site's own or its theme's.
    Data place;  ///< Placements on top of the site's own.

private:
    void onBuild(SceneBuilder& builder) override;

    void addCollision(const std::shared_ptr<const site::Layout>& layout);
    void addCameraVolumes(const site::Layout& layout);
    void addScenery(const std::shared_ptr<const site::Layout>& layout);
    void addObjects(const site::Layout& layout, SceneBuilder& builder);

    Data builtFrom;
};

void addSiteTypes(Registry& types);

}  // namespace zel
