#include "state/mission/extraction_point.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "support/test_run.h"

namespace zel {
namespace {

constexpr Vec3 exitAt{3, 0, 8};
/// How far the volume may stray from the drawn mark: less than a foot's width.
constexpr float leeway = 0.1f;

/// How far a point lies outside a footprint seen from above; 0 inside.
float gapTo(const Extent& footprint, Vec3 point) {
    const float dx = std::max({footprint.low.x - point.x, 0.0f, point.x - footprint.high.x});
    const float dz = std::max({footprint.low.z - point.z, 0.0f, point.z - footprint.high.z});
    return std::hypot(dx, dz);
}

// The X, its posts and its volume must agree: whoever visibly stands on the mark is extracted, and whoever stands
// clearly beside it is not.
TEST(ExtractionPoint, TakesTheBodyThatStepsOntoTheMarkFromAnySide) {
    for (const float heading : {0.0f, 45.0f, 90.0f, 135.0f, 160.0f, 225.0f, 270.0f, 300.0f}) {
        SCOPED_TRACE(fmt::format("coming from {} degrees", heading));
        TestRun game;
        game.load(fmt::format("extends: mission\nsite: proving_ground\nstart: centre\nexit: [{}, {}, {}]", exitAt.x,
                              exitAt.y, exitAt.z));
        game.frame();
        const Extent mark = game.component<Model>("ExtractionPoint/XMark").extent();
        ASSERT_LT(distance(flattened(mark.centre()), flattened(exitAt)), 0.01f);
        Object& player = game.object("MainPlayer");
        const float bodyRadius = player.get<CharacterController>()->radius() * player.scale().x;

        const float radians = glm::radians(heading);
        const Vec3 inwards{-std::sin(radians), 0, -std::cos(radians)};
        for (float distanceOut = 3; distanceOut > 0 && !ExtractionPointScript::isExtracted; distanceOut -= 0.02f) {
            const Vec3 at = exitAt - inwards * distanceOut;
            const float gap = gapTo(mark, at) - bodyRadius;
            player.setPosition(at);
            game.wait(0.05f);
            if (gap > leeway) {
                ASSERT_FALSE(ExtractionPointScript::isExtracted) << "taken " << gap << " m beside it";
            }
            if (gap < -leeway) {
                ASSERT_TRUE(ExtractionPointScript::isExtracted) << "left standing " << -gap << " m onto it";
            }
        }
        EXPECT_TRUE(ExtractionPointScript::isExtracted);
    }
}

}  // namespace
}  // namespace zel
