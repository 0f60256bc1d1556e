/*
 * Renders small scenes and reads single pixels back, and checks the camera arithmetic and the
 * choices made before drawing. Most of the scenes use flat red, blue or grey so that an expected
 * colour can be worked out by hand. A test changes an object or camera and captures again, and
 * since the helpers capture a new picture on each call, a reading shows the scene as it stands at
 * that moment.
 */
#include "platform/render/drawing.h"

#include "app/frame_loop.h"
#include "platform/content.h"
#include "platform/render.h"
#include "platform/render/environment.h"
#include "platform/render/gpu/view.h"
#include "platform/render/particles/effect.h"
#include "platform/screen.h"
#include "support/test_run.h"

namespace zel {
namespace {

// Tests that count pixels rely on this size, which makes 14400 of them.
const playtest::Options smallScreen{.screenSize = {160, 90}};

/// Where the main camera says the point is.
glm::ivec3 colorAt(Vec3 point) {
    // Screen points count y upwards and the picture's rows run downwards, so y 0 is row 89 of 90.
    // The point must be on the screen, as one beyond its side would be read from a neighbouring
    // row.
    const Picture picture = render::capture();
    const glm::ivec2 pixel = Camera::main()->worldToScreen(point);
    return picture.pixels.at((picture.size.y - 1 - pixel.y) * picture.size.x + pixel.x);
}

Vec3 directionOf(float heading, float elevation) {
    // The level part shrinks by the cosine as the height grows by the sine, so the result keeps
    // its length at any elevation.
    return headingDirection(heading) * std::cos(radians(elevation)) + Vec3{0, std::sin(radians(elevation)), 0};
}

int largestGap(glm::ivec3 one, glm::ivec3 other) {
    const glm::ivec3 gap = glm::abs(one - other);
    return std::max({gap.r, gap.g, gap.b});
}

int brightnessAt(Vec3 point) {
    const glm::ivec3 color = colorAt(point);
    return color.r + color.g + color.b;
}

TEST(Camera, MapsBetweenWorldAndScreenAndTellsWhatIsVisible) {
    TestRun run;
    run.load(R"(objects:
      - {name: Eye, tag: MainCamera, at: [0, 0, 0], yaw: 90, Camera: {fieldOfView: 90}}
      - {name: Hud, at: [0, 500, 0], Camera: {orthographicWidth: 9.6, layerMask: 32}}
      - {name: Block, at: [10, 0, 0], Model: {model: test_block}})");
    // The eye looks along +x, so the point is 10 ahead, 10 to the right and 5 up. At 90 degrees
    // half the height is 10 units or 360 pixels there, giving 640 + 360 = 1000 and 360 + 180 =
    // 540.
    EXPECT_LT(distance(Camera::main()->worldToScreen({10, 5, -10}), Vec3{1000, 540, 10}), 0.01f);
    EXPECT_LT(distance(Camera::main()->screenToWorld({1000, 540, 10}), Vec3{10, 5, -10}), 0.01f);
    // The top right corner is half of 9.6 across and half of 5.4 above the camera's own height of
    // 500.
    EXPECT_LT(distance(run.component<Camera>("Hud").screenToWorld({1280, 720, 1}), Vec3{4.8f, 502.7f, 1}), 0.01f);

    const Model& block = run.component<Model>("Block");
    EXPECT_TRUE(block.isVisible());
    block.object().setPosition({-10, 0, 0});
    EXPECT_FALSE(block.isVisible());
    block.object().setPosition({0, 500, 5});
    EXPECT_FALSE(block.isVisible()) << "the HUD camera does not draw its layer";
}

TEST(Drawing, ColourAlphaFogAndTheTopCameraDecideWhatShows) {
    TestRun run(smallScreen);
    run.load(R"(objects:
      - {name: Light, Environment: {light: {showsSky: false, haze: 0, fog: "#0000ff"}}}
      - {name: Eye, tag: MainCamera, Camera: {}}
      - {name: Other, active: false, yaw: 180, Camera: {priority: 1}}
      - {name: Block, at: [2, 1, 6], Model: {model: test_block}})");
    const Vec3 place{2, 1, 6};
    const glm::ivec3 red{255, 0, 0}, blue{0, 0, 255};
    EXPECT_EQ(colorAt(place), red);
    EXPECT_EQ(colorAt({-2, 1, 6}), blue);

    // The second camera looks the other way and draws later, so its empty blue view covers the
    // block. As an overlay it leaves the picture beneath in place.
    run.object("Other").setActive(true);
    EXPECT_EQ(colorAt(place), blue);
    run.component<Camera>("Other").isOverlay = true;
    EXPECT_EQ(colorAt(place), red);

    run.component<Model>("Block").color.a = 0.5f;
    EXPECT_NEAR(colorAt(place).r, 128, 2);
    run.component<Model>("Block").color.a = 1;
    render::setFogDensity(0.2f);
    EXPECT_NEAR(colorAt(place).r, 128, 30);
    run.load("objects: []");
    // The density set above belongs to the scene and must not leak into the next one.
    EXPECT_EQ(render::fogDensity(), 0);
}

TEST(Drawing, ASlantedEdgeIsSmoothedAndAllElseKeptAsDrawn) {
    TestRun run(smallScreen);
    run.load(R"(objects:
      - {name: Light, Environment: {light: {showsSky: false, haze: 0, fog: "#0000ff"}}}
      - {name: Eye, tag: MainCamera, Camera: {}}
      - {name: Block, at: [0, 0, 4], rotation: [0, 0, 25], Model: {model: test_block}})");
    int blended = 0, pure = 0, other = 0;
    for (const Rgba8& pixel : render::capture().pixels) {
        // Red over blue can only mix to red and blue that add up to about 255 with no green: (200,
        // 0, 55) is a softened edge and (255, 0, 0) is pure. Anything else means that smoothing
        // has altered a colour.
        const bool isMix = pixel.g == 0 && std::abs(pixel.r + pixel.b - 255) <= 2;
        const bool isPure = isMix && (pixel.r == 255 || pixel.b == 255);
        (isPure ? pure : isMix ? blended : other)++;
    }
    EXPECT_EQ(other, 0);
    EXPECT_GT(blended, 40) << "the block's four edges are softened";
    EXPECT_GT(pure, 160 * 90 - 400);
}

TEST(Drawing, ThickFogHoldsTheHorizonAndLeavesTheSkyItsOwnColours) {
    TestRun run(smallScreen);
    run.load(R"(objects:
      - {name: Light, Environment: {light: {zenith: "#2050c0", horizon: "#a0c0e0", fog: "#808080", fogDensity: 0.05,
                                            haze: 0, clouds: 0, sunElevation: -10}}}
      - {name: Eye, tag: MainCamera, at: [0, 1, 0], rotation: [-20, 0, 0], Camera: {fieldOfView: 60}}
      - {name: Far, at: [0, 1, 50], scale: 4, Model: {model: test_block}})");
    const auto skyAt = [](float elevation, float heading = 0) {
        // The point is far out along the line of sight from the eye at height 1. With the camera
        // tilted up by 20 and a view of 60 degrees, elevations from -10 to 50 are on the screen.
        return colorAt(Vec3{0, 1, 0} + directionOf(heading, elevation) * 200.0f);
    };
    const glm::ivec3 fog{128, 128, 128};
    const glm::ivec3 high = skyAt(40);
    EXPECT_GT(high.b - high.r, 60) << "the sky keeps its gradient above the fog";
    EXPECT_LE(largestGap(skyAt(0.5f), fog), 8) << "the fog holds the horizon";
    // The sky is sampled ten degrees to the side, clear of the block.
    EXPECT_LE(largestGap(colorAt({0, 1, 50}), skyAt(1, 10)), 12) << "a far silhouette melts into the sky behind it";
}

TEST(Drawing, LeavesTakeTheShaderThatThinsThemOnlyWhereTheLineOfSightPassesByInView) {
    TestRun run(smallScreen);
    run.load(R"(objects:
      - {name: Eye, tag: MainCamera, at: [0, 1.5, -4], Camera: {fieldOfView: 60}})");
    Camera& camera = run.component<Camera>("Eye");
    // Makes a leaf one unit wide around each centre, and a clump whose extent encloses them.
    const auto clumpOf = [](std::vector<Vec3> centres) {
        LeafClump clump;
        for (const Vec3& centre : centres) clump.leaves.push_back({centre - 0.5f, centre + 0.5f});
        for (const Extent& leaf : clump.leaves) clump.extent.include(leaf);
        return clump;
    };
    const Vec3 behind{0, 1.5f, -5.5f};
    const Vec3 beside{2, 1.5f, -4};
    const struct {
        const char* where;
        std::vector<Vec3> leaves;
        bool thins;
    } cases[] = {
        {"on the line of sight", {{0.3f, 1.8f, -2}}, true},
        {"beside the player's eyes", {{1, 1.5f, 0}}, true},
        {"at the camera's side, out of view", {beside}, false},
        {"behind the camera", {behind}, false},
        {"behind and beside, a clump round the camera", {behind, beside}, false},
        {"well beside the line", {{4, 1.5f, -2}}, false},
        {"beyond the player", {{0, 1.5f, 3}}, false},
    };
    camera.keepsInSight = Vec3{0, 1.5f, 0};
    const View view = View::through(camera);
    // Encloses the leaves of every case, so the chunk's extent passes and the clump alone decides.
    Extent all;
    for (const auto& clump : cases) all.include(clumpOf(clump.leaves).extent);
    for (const auto& clump : cases) {
        const LeafClump clumps[] = {clumpOf(clump.leaves)};
        EXPECT_EQ(view.mayThinLeaves(all, clumps), clump.thins) << clump.where;
    }
    // This clump would thin by itself; the distant extent given with it is what rules it out.
    const LeafClump elsewhere[] = {clumpOf({{0, 1.5f, -2}})};
    EXPECT_FALSE(view.mayThinLeaves(clumpOf({{20, 1.5f, 20}}).extent, elsewhere))
        << "a chunk out of reach is not looked into";
    camera.keepsInSight.reset();
    EXPECT_FALSE(View::through(camera).mayThinLeaves(all, elsewhere)) << "a camera that follows nobody thins nothing";
}

TEST(Drawing, AMoverLeavesNoShadowBehindAndSceneryKeepsItsOwn) {
    TestRun run(smallScreen);
    run.load(R"(objects:
      - {name: Light, Environment: {light: {sunHeading: 0, sunElevation: 45, lampStrength: 1}}}
      - {name: Eye, tag: MainCamera, at: [0, 12, 0], rotation: [90, 0, 0], Camera: {}}
      - {name: Field, Ground: {model: test_field}}
      - {name: Fixed, at: [-4, 3, 3], scale: 2, Scenery: {model: test_block}}
      - {name: Mover, at: [4, 3, 3], scale: 2, Model: {model: test_block}}
      - {name: Torch, active: false, at: [-4, 1, 0], Lamp: {range: 4}})");
    // A patch that no block shades gives the measure, and shade is anything below four fifths of
    // it.
    const int sunlit = brightnessAt({8, 0, -3});
    const auto isShaded = [&](float x) { return brightnessAt({x, 0, 0}) < sunlit * 0.8; };
    EXPECT_TRUE(isShaded(-4));
    EXPECT_TRUE(isShaded(4));
    // The sun stands at 45 degrees, so a block 4 up and 4 along shades the same ground as the
    // fixed one at 3 and 3. The two shadows now overlap, and taking the mover away must leave the
    // fixed one whole.
    run.object("Mover").setPosition({-4, 4, 4});
    EXPECT_FALSE(isShaded(4));
    run.object("Mover").setActive(false);
    EXPECT_TRUE(isShaded(-4));

    // A lamp lights the shaded ground, which shows that the shadow holds back the sun and not
    // other light.
    run.object("Torch").setActive(true);
    EXPECT_FALSE(isShaded(-4));
    run.object("Torch").setActive(false);
    // Scenery that is switched off must take its shadow with it, even while the mover casts one
    // elsewhere.
    run.object("Fixed").setActive(false);
    run.object("Mover").setPosition({4, 3, 3});
    run.object("Mover").setActive(true);
    EXPECT_FALSE(isShaded(-4));
}

TEST(Drawing, AScreenOfAnyShapeIsDrawn) {
    TestRun run(smallScreen);
    run.start("render_yard");
    // Extreme shapes, where a size halved or divided on the way could reach zero. The last pixel
    // must still have been drawn.
    for (const glm::ivec2& size : {glm::ivec2{1, 1}, {3, 700}, {901, 2}}) {
        screen::setSize(size);
        EXPECT_NE(glm::ivec3(render::capture().pixels.back()), glm::ivec3{0});
    }
}

TEST(Drawing, EveryEffectAndLightOfTheGameBuilds) {
    playtest::Driver game({});
    for (const std::string& name : content::names("effects")) EXPECT_NO_THROW(Effect::named(name)) << name;
    for (const std::string& name : content::names("lights")) EXPECT_NO_THROW(Lighting::named(name)) << name;
}

TEST(SceneScale, IgnoresAHitchFallsToTheFloorWhenLateAndRecovers) {
    // One scale is kept throughout, so each step starts where the one before ended. Two very long
    // frames change nothing, 300 slow ones bring it to the floor of 0.6, frames of 0.03 s are not
    // quick enough to raise it, and 600 quick ones restore 1.
    SceneScale scale;
    const auto frames = [&](int count, float seconds) {
        while (count-- > 0) scale.noteFrame(seconds, 0.6f);
        return scale.value();
    };
    EXPECT_EQ(frames(2, 0.5f), 1);
    EXPECT_EQ(frames(300, 0.05f), 0.6f);
    EXPECT_EQ(frames(300, 0.03f), 0.6f);
    EXPECT_EQ(frames(600, 0.01f), 1);
}

}  // namespace
}  // namespace zel
