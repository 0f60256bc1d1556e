#pragma once

#include "platform/render.h"

namespace zel {

struct SceneryChunks;

/// Geometry that never moves, in world space. It is cut into chunks that are culled one by one, its sun shadow is drawn
/// once, and the mesh's lamps light whatever comes near. A scene may have several.
class Scenery : public Renderer {
public:
    static void describe(Type<Scenery>& type);

    std::string model;  ///< In place of `setMesh`: this model, fixed where the object stands when it is created.
    Palette palette;
    bool castsShadow = true;
    float drawDistance = 0;   ///< Chunks further off are left out, which suits tufts and pebbles; 0 for no limit.
    bool isBackdrop = false;  ///< Far beyond the bounds: it has no part in shadows or in the overview's frame.

    void setMesh(const Mesh& mesh);
    /// `make` runs when the mesh is first needed, which in a run that draws nothing is never.
    void deferMesh(std::function<Mesh()> make) { makeMesh = std::move(make); }
    Extent extent() const override;
    /// Null until there is a mesh.
    const std::shared_ptr<const SceneryChunks>& chunks() const;

protected:
    void onBuild(SceneBuilder& builder) override;
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    mutable std::function<Mesh()> makeMesh;
    mutable std::shared_ptr<const SceneryChunks> cut;
};

/// A picture laid over the world from above. Row 0 is at `low.y`, which is a world z; beyond its edges they continue.
struct ColorMap {
    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;
    Vec2 low{0};
    Vec2 high{1};
};

/// Scenery whose vertex colours are multiplied by a colour map. Share vertices and normals to make it roll smoothly.
class Ground final : public Scenery {
public:
    static void describe(Type<Ground>& type);

    Ground() { castsShadow = false; }

    void setColorMap(ColorMap map) { picture = std::make_shared<const ColorMap>(std::move(map)); }
    void deferColorMap(std::function<ColorMap()> make) { makePicture = std::move(make); }
    const std::shared_ptr<const ColorMap>& colorMap() const;

private:
    mutable std::function<ColorMap()> makePicture;
    mutable std::shared_ptr<const ColorMap> picture;
};

}  // namespace zel
