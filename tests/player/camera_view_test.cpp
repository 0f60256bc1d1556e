// Turning the view round beside trees, carts and rocks keeps the player in sight, or the way ahead past him.

#include "platform/navigation.h"
#include "platform/render/drawing.h"
#include "platform/render/environment.h"
#include "platform/site/layout.h"
#include "platform/terrain.h"
#include "player/controls/rpg_character_control_script.h"
#include "state/game_data.h"
#include "support/scene_names.h"
#include "support/test_run.h"

namespace zel {
namespace {

const playtest::Options smallScreen{.screenSize = {160, 90}};
/// Nearer than this to the eyes, the picture is the inside of the cap.
constexpr float closestToEyes = 0.25f;
/// A frame that is this much of one colour shows leaves, bark or a cap, and not the way ahead.
constexpr float mostOfAFrame = 0.85f;
constexpr int channelStep = 8;
/// Level with the player, a little above, and looking well down: as far as the look input goes.
constexpr float pitches[] = {-15, 1, 30};
constexpr float besideMetres = 1.2f;
constexpr int placesALevel = 6;

/// The largest share of the picture that lies within one step of a single colour in each channel. The fog's colour
/// does not count: it is where nothing stands near enough to be seen.
float largestShareOfOneColour() {
    const Picture picture = render::capture();
    const auto isNear = [](const Rgba8& pixel, glm::ivec3 colour) {
        const glm::ivec3 gap = glm::abs(glm::ivec3(pixel) - colour);
        return std::max({gap.r, gap.g, gap.b}) <= channelStep;
    };
    const glm::ivec3 fog = toRgba8(render::lighting().fog);
    std::map<int, int> counts;
    for (const Rgba8& pixel : picture.pixels) {
        if (!isNear(pixel, fog))
            ++counts[(pixel.r / channelStep * 32 + pixel.g / channelStep) * 32 + pixel.b / channelStep];
    }
    if (counts.empty()) return 0;
    const int mode = std::ranges::max_element(counts, {}, &std::pair<const int, int>::second)->first;
    const glm::ivec3 middle = glm::ivec3{mode / 1024, mode / 32 % 32, mode % 32} * channelStep + channelStep / 2;
    const auto isOfMode = [&](const Rgba8& pixel) { return isNear(pixel, middle) && !isNear(pixel, fog); };
    return static_cast<float>(std::ranges::count_if(picture.pixels, isOfMode)) /
           static_cast<float>(picture.pixels.size());
}

struct Turned {
    float nearestToEyes = std::numeric_limits<float>::max();
    float nearestHeading = 0;
    float mostOfOneColour = 0;
    float colourHeading = 0;
};

/// Drags the view once all round, as a player would, and records the worst frames.
Turned turnAllRound(TestRun& game, float pitch) {
    auto& controls = game.component<RpgCharacterControlScript>("_GAME_STATE");
    const Object& eyes = *GameDataScript::mainPlayer->get<RpgCharachterScript>()->headLookPoint;
    const Object& camera = game.object("Main Camera");
    controls.camCloseBank = controls.vrAngle = pitch;
    Turned worst;
    for (int step = 0; step < 90; ++step) {
        controls.panView({4, 0});
        game.frame();
        const float heading = std::fmod(controls.camOrbitalAngle, 360.f);
        if (const float gap = distance(camera.position(), eyes.position()); gap < worst.nearestToEyes)
            std::tie(worst.nearestToEyes, worst.nearestHeading) = std::tuple(gap, heading);
        if (step % 3 != 0) continue;
        if (const float share = largestShareOfOneColour(); share > worst.mostOfOneColour)
            std::tie(worst.mostOfOneColour, worst.colourHeading) = std::tuple(share, heading);
    }
    return worst;
}

void expectClearViewAllRound(TestRun& game, const std::string& where) {
    for (const float pitch : pitches) {
        const Turned worst = turnAllRound(game, pitch);
        EXPECT_GE(worst.nearestToEyes, closestToEyes)
            << where << ", pitch " << pitch << ", heading " << worst.nearestHeading;
        EXPECT_LT(worst.mostOfOneColour, mostOfAFrame)
            << where << ", pitch " << pitch << ", heading " << worst.colourHeading;
    }
}

void put(Vec3 place) {
    Object& player = *GameDataScript::mainPlayer;
    NavAgent& agent = *player.get<NavAgent>();
    agent.setEnabled(false);
    player.setPosition(place);
    agent.setEnabled(true);
}

TEST(CameraBesideTrees, TurningAllRoundKeepsOutOfTheHeadAndTheLeaves) {
    TestRun game(smallScreen);
    game.run().loadNow("pine_glade");
    game.script("wait 1.5");
    for (const char* spot : {"by_pine", "under_pine", "by_oak", "by_pine_and_thicket"}) {
        put(game.object(fmt::format("Marks/{}", spot)).position());
        expectClearViewAllRound(game, spot);
    }
}

/// Places on the walkable mesh a little beside the things of a site that stand taller than the player's waist:
/// trees, carts, rocks and the like, taken evenly from near the start to far from it.
std::vector<Vec3> placesBesideWhatStands(Vec3 start) {
    std::vector<Vec3> places;
    for (const site::Placement& placement : Terrain::active()->siteLayout().placements) {
        if (placement.piece->boxes.empty() || placement.piece->stops != site::Stops::all) continue;
        const Extent drawn = placement.piece->mesh->extent().transformed(placement.transform);
        if (drawn.size().y < 1.2f || drawn.size().x > 8 || drawn.size().z > 8) continue;
        const Vec3 middle = drawn.centre();
        const Vec3 reach = drawn.size() / 2.0f + besideMetres;
        for (const Vec3& side : {axisRight * reach.x, -axisRight * reach.x, axisForward * reach.z}) {
            const Vec3 wanted{middle.x + side.x, drawn.low.y, middle.z + side.z};
            const auto found = navigation::nearestPoint(wanted, 1);
            if (!found || length(flattened(*found - wanted)) > 0.3f) continue;
            if (navigation::findPath(start, *found).isComplete) {
                places.push_back(*found);
                break;
            }
        }
    }
    std::ranges::sort(places, {}, [&](Vec3 place) { return distance(place, start); });
    std::vector<Vec3> chosen;
    for (int each = 0; each < placesALevel && !places.empty(); ++each)
        chosen.push_back(places[each * places.size() / placesALevel]);
    return chosen;
}

class CameraInWoodedLevels : public testing::TestWithParam<std::string> {};

TEST_P(CameraInWoodedLevels, TurningAllRoundBesideWhatStandsKeepsOutOfTheHead) {
    TestRun game(smallScreen);
    game.start(GetParam());
    game.object("/MissionMonitor").setActive(false);
    for (const Ref<Object>& root : scene::roots()) {
        const bool isKept = root == GameDataScript::mainPlayer || root->get<Terrain>() || root->nameContains("HUD") ||
                            root->nameContains("Camera") || root->nameContains("_GAME_STATE");
        if (!isKept) root->setActive(false);
    }
    game.wait(1.5f);
    const std::vector<Vec3> places = placesBesideWhatStands(GameDataScript::mainPlayer->position());
    ASSERT_EQ(places.size(), placesALevel);
    for (const Vec3& place : places) {
        put(place);
        game.frames(2);
        expectClearViewAllRound(game, fmt::format("({:.1f}, {:.1f})", place.x, place.z));
    }
}

INSTANTIATE_TEST_SUITE_P(Some, CameraInWoodedLevels,
                         testing::Values("Mission_1", "Mission_9", "Mission_15", "Training_5", "Chapter2-Mission_18",
                                         "Chapter4-Mission_10"),
                         nameOfScene);

}  // namespace
}  // namespace zel
