#include "platform/render.h"
#include "platform/screen.h"
#include "platform/site/layout.h"
#include "platform/terrain.h"
#include "player/controls/rpg_character_control_script.h"
#include "support/test_run.h"

namespace zel {
namespace {

constexpr glm::ivec2 raysAcross{24, 14};
constexpr float nearby = 16;  ///< Metres from the camera to a model that may fill the picture.

std::optional<float> crossing(Vec3 from, Vec3 along, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a;
    const Vec3 across = glm::cross(along, ac);
    const float facing = dot(ab, across);
    if (std::abs(facing) < 1e-9f) return std::nullopt;
    const Vec3 toStart = from - a;
    const float u = dot(toStart, across) / facing;
    const Vec3 upright = glm::cross(toStart, ab);
    const float v = dot(along, upright) / facing;
    if (u < 0 || v < 0 || u + v > 1) return std::nullopt;
    const float at = dot(ac, upright) / facing;
    return at > 0 ? std::optional(at) : std::nullopt;
}

bool meetsBox(Vec3 from, Vec3 along, const Extent& box) {
    float enter = 0, leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) < 1e-9f) {
            if (from[axis] < box.low[axis] || from[axis] > box.high[axis]) return false;
            continue;
        }
        const float low = (box.low[axis] - from[axis]) / along[axis];
        const float high = (box.high[axis] - from[axis]) / along[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave;
}

/// A site's model as drawn, in its own space, so that each stays apart from the merged scenery.
struct Drawn {
    const Mesh* mesh;
    Mat4 toLocal;
    Extent extent;

    bool contains(Vec3 point) const {
        const Vec3 local = toLocal * Vec4(point, 1);
        return glm::all(glm::greaterThanEqual(local, extent.low)) && glm::all(glm::lessThanEqual(local, extent.high));
    }

    /// In metres, since the ray's direction keeps its length in the world.
    std::optional<float> hit(Vec3 origin, Vec3 direction) const {
        const Vec3 from = toLocal * Vec4(origin, 1);
        const Vec3 along = toLocal * Vec4(direction, 0);
        if (!meetsBox(from, along, extent)) return std::nullopt;
        std::optional<float> nearest;
        const auto& corners = mesh->vertices;
        for (std::size_t index = 0; index + 2 < mesh->indices.size(); index += 3) {
            const auto at =
                crossing(from, along, corners[mesh->indices[index]].position,
                         corners[mesh->indices[index + 1]].position, corners[mesh->indices[index + 2]].position);
            if (at && (!nearest || *at < *nearest)) nearest = at;
        }
        return nearest;
    }
};

/// The largest share of the main camera's picture that any one model of the site fills: a tree's canopy from
/// inside, or from too near. It is counted on a grid of rays through the picture, and whatever else the physics
/// meets first hides the model.
float largestShareOfOneModel() {
    const Camera& camera = *Camera::main();
    const Vec3 eye = camera.position();
    std::vector<Drawn> near;
    for (const site::Placement& placement : Terrain::active()->siteLayout().placements) {
        if (distance(Vec3(placement.transform[3]), eye) > nearby) continue;
        near.push_back({placement.piece->mesh, glm::inverse(placement.transform), placement.piece->mesh->extent()});
    }
    std::vector<int> covered(near.size());
    const Vec2 pixels = screen::size();
    for (int row = 0; row < raysAcross.y; ++row) {
        for (int column = 0; column < raysAcross.x; ++column) {
            const Vec2 pixel = (Vec2{column, row} + 0.5f) / Vec2(raysAcross) * pixels;
            const Vec3 direction = normalized(camera.screenToWorld({pixel, 1}) - eye);
            std::optional<float> nearest;
            std::size_t first = 0;
            for (std::size_t each = 0; each < near.size(); ++each) {
                const auto at = near[each].hit(eye, direction);
                if (at && (!nearest || *at < *nearest)) std::tie(nearest, first) = std::tuple(at, each);
            }
            if (!nearest) continue;
            const auto before = physics::raycast(eye, direction, {.maxDistance = *nearest});
            if (!before || near[first].contains(before->point)) ++covered[first];
        }
    }
    const int most = covered.empty() ? 0 : std::ranges::max(covered);
    return static_cast<float>(most) / static_cast<float>(raysAcross.x * raysAcross.y);
}

TEST(CameraBesideTrees, TurningAllRoundNeverFillsMostOfThePictureWithOneCanopy) {
    TestRun game;
    game.run().loadNow("pine_glade");
    game.script("wait 1.5");
    auto& controls = game.component<RpgCharacterControlScript>("_GAME_STATE");
    for (const char* spot : {"by_pine", "under_pine", "by_oak", "by_pine_and_thicket"}) {
        const Vec3 place = game.object(fmt::format("Marks/{}", spot)).position();
        game.object("MainPlayer").setPosition(place);
        // Level with the player, a little above, and looking well down: as far as the look input goes.
        for (const float bank : {-15.f, 1.f, 30.f}) {
            controls.camCloseBank = controls.vrAngle = bank;
            float worst = 0, worstHeading = 0;
            for (int step = 0; step < 90; ++step) {
                controls.camOrbitalAngle += 4;
                game.frame();
                if (step % 3 != 0) continue;
                if (const float share = largestShareOfOneModel(); share > worst) {
                    worst = share;
                    worstHeading = std::fmod(controls.camOrbitalAngle, 360.f);
                }
            }
            EXPECT_LT(worst, 0.5f) << spot << ", pitch " << bank << ", heading " << worstHeading;
        }
    }
}

}  // namespace
}  // namespace zel
