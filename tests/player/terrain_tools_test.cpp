/*
 * Checks which surface layer is found under a point of a site that is drawn as a small text plan.
 */
#include "player/noise/terrain_tools.h"

#include "support/test_run.h"

namespace zel {
namespace {

TEST(TerrainTools, TellsTheSurfaceOfCellsPathsAndBridges) {
    TestRun game;
    game.load(R"(
objects:
  - name: Terrain
    TerrainTools: {}
    Site:
      site:
        theme: countryside
        plan: ".:_\n...\n~=~\n..."
        paths: [{through: [[-1, 3], [1, 3]], ground: plates, width: 1}]
)");
    const TerrainTools& tools = game.component<TerrainTools>("Terrain");
    // The points step by 2 along the plan's rows. The path gives 3, the bridge 4, and a point far
    // outside the plan gets 2, the same as the cell `_`.
    const std::vector<std::pair<Vec3, int>> layers{{{-2, 0, 3}, 0},  {{0, 0, 3}, 1},  {{2, 0, 3}, 2},
                                                   {{-2, 0, -3}, 3}, {{0, 0, -1}, 4}, {{90, 0, 90}, 2}};
    for (const auto& [point, layer] : layers) EXPECT_EQ(tools.GetMainTexture(point), layer);
    // The whole weight lies on index 1, the layer that GetMainTexture gives for this point.
    EXPECT_EQ(tools.GetTextureMix({0, 0, 3}), (std::vector<float>{0, 1, 0, 0, 0}));
}

}  // namespace
}  // namespace zel
