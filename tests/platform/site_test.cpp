/*
 * Builds sites from small text plans and checks the world that results: where marks and objects
 * stand, where agents can walk, what stops rays and bodies, and which messages mistakes bring.
 * load() puts a site on a Terrain object, loadPlan() wraps a plan into such a site, and canWalk()
 * asks navigation for a path between two named objects. The last tests go through the themes in
 * the content, so a new theme is covered without a change here.
 */
#include "platform/site.h"

#include "platform/content.h"
#include "platform/navigation.h"
#include "platform/render/scenery.h"
#include "platform/site/kit.h"
#include "support/test_run.h"

namespace zel {
namespace {

class Sites : public testing::Test {
protected:
    void load(std::string_view site, std::string_view objects = "") {
        game.load(fmt::format("objects: [{{name: Terrain, Site: {{site: {}}}}}, {}]", site, objects));
    }

    /// The plan has its rows parted by blanks.
    void loadPlan(std::string plan, std::string_view more, std::string_view objects = "") {
        // Each blank becomes a backslash and an n, which the quoted text turns into a line break
        // when it is read.
        for (std::size_t blank; (blank = plan.find(' ')) != std::string::npos;) plan.replace(blank, 1, "\\n");
        load(fmt::format(R"({{theme: countryside, rolling: 0, plan: "{}", {}}})", plan, more), objects);
    }

    Vec3 at(std::string_view name) { return game.object(name).position(); }

    bool canWalk(std::string_view from, std::string_view to) {
        const navigation::Path path = navigation::findPath(at(from), at(to));
        // A path may end short of its goal, so both its completeness and its last corner are
        // checked.
        return path.isComplete && distance(path.corners.back(), at(to)) < 0.5f;
    }

    TestRun game;
};

TEST_F(Sites, APlanReadsLikeAMapAndGivesTheGroundsHeight) {
    // Cells are 2 wide, the plan is centred on the origin, and the first row lies farthest toward
    // +z. So N in the first column and row stands at 10 - 2 = 8 and z = 2. Repeated marks are
    // numbered in reading order. The end stands at 1 for the origin, 3 for the ground and 1 for
    // up, which makes 5.
    loadPlan("N.g ... g.E",
             "marks: {north: N, post: g, end: {at: E, up: 1, face: post_1, tag: Body}}, origin: [10, 1, 0], "
             "heights: \"...\\n...\\n..3\"",
             "{name: Between, at: [0.5, 1]}");
    EXPECT_EQ(at("north"), Vec3(8, 1, 2));
    EXPECT_EQ(at("post_1"), Vec3(12, 1, 2));
    EXPECT_EQ(at("post_2"), Vec3(8, 1, -2));
    EXPECT_EQ(at("end"), Vec3(12, 5, -2));
    EXPECT_EQ(game.object("end").tag(), "Body");
    EXPECT_EQ(at("Between"), Vec3(9, 1, 0));
}

TEST_F(Sites, AgentsPassOnlyWhereThePlanLetsThem) {
    struct Case {
        const char* plan;
        const char* more;
        bool isOpen;
    };
    constexpr const char* terrace = "terraces: [{from: [0, 0], to: [2, 0], height: 2}]";
    // Each plan parts 1 from 2 by something to cross. In the third, the two sides meet only at the
    // corners of walls, and a diagonal gap is no way through. A sudden drop of 2 stops an agent,
    // while heights of 2, 1 and 0 from row to row let it pass.
    for (const Case& way : std::vector<Case>{
             {".1. ### .2.", "", false},
             {".1. #.# .2.", "", true},
             {"#1. .#. 2.#", "", false},
             {".1. FFF .2.", "", false},
             {".1. xxx .2.", "", true},
             {".1. HHH .2.", "", false},
             {".1. H+H .2.", "", true},
             {".1. TRV .2.", "", false},
             {".1. ~~~ ~~~ .2.", "", false},
             {".1. ~=~ ~=~ .2.", "", true},
             {".1. V=V V=V .2.", "", true},
             {".1. ... ... .2.", terrace, false},
             {".1. ./. ./. .2.", terrace, true},
             {".1. .%. .%. .2.", terrace, true},
             {".1. ... ... .2.", R"(heights: "222\n111\n...\n...")", true},
             {".1. ~~~ .2.",
              "pieces: {raft: {model: table, box: [3, 0.1, 4], floor: true}}, place: [{model: raft, at: [0, 0, 0]}]",
              true},
             {".1. ... .2.", "paths: [{through: [[-1, 1], [3, 1]], wall: brick}]", false},
             {".1. ... .2.", "place: [{model: boxcar, at: [1, 1], yaw: east}]", false},
         }) {
        loadPlan(way.plan, fmt::format("marks: {{a: 1, b: 2}}, {}", way.more));
        EXPECT_EQ(canWalk("a", "b"), way.isOpen) << way.plan << ' ' << way.more;
    }
}

TEST_F(Sites, NoFloorLiesOnOrInsideAnObstacle) {
    loadPlan("..... ..... ..... ..... .....", "place: [{model: cargo_container, at: [2, 2], scale: [2, 1, 1]}]");
    // Asks at the ground inside the container and at the height of its top. The doubled width
    // keeps open ground out of the search distance of 1.
    for (const float height : {0.f, 2.6f}) EXPECT_FALSE(navigation::nearestPoint({0, height, 0}, 1));
}

TEST_F(Sites, WallsAndCeilingsStopRaysButFencesDoNot) {
    loadPlan("##### ..... FFFFF ..h.. .....", "");
    // The ray crosses the fence row at z = 0 and ends at the wall row, whose middle is at z = 4
    // and whose near side is at 3.8.
    EXPECT_NEAR(physics::raycast({0, 0.5f, -4}, axisForward)->point.z, 3.8f, 0.05f);
    EXPECT_NEAR(physics::raycast({0, 1, -2}, axisUp)->point.y, 3.2f, 0.05f);
}

TEST_F(Sites, EveryRayLandsAndNoBodyLeaves) {
    loadPlan("... ... ...", "", "{name: Walker, at: [0, 1.1, 0], CharacterController: {}}");
    Random random;
    // The directions point all ways, upward too, so something must enclose the site on every side.
    for (int ray = 0; ray < 100; ++ray) EXPECT_TRUE(physics::raycast({1, 3, 1}, random.insideUnitSphere()));
    // The moves add up to 10, but three cells of 2 end at x = 3, and the walker has to stop before
    // that.
    for (int step = 0; step < 50; ++step) game.component<CharacterController>("Walker").move({0.2f, 0, 0});
    EXPECT_GT(at("Walker").x, 2);
    EXPECT_LT(at("Walker").x, 3);
}

TEST_F(Sites, ASiteExtendsAnotherAndBuildsItsObjects) {
    load(
        "{extends: sample_outdoors, legend: {'^': {prefab: extraction_point, name: FromLegend, yaw: east}}, "
        "marks: {extra: [11, 3]}, place: [{name: Placed, at: hill}]}");
    EXPECT_NEAR(at("Placed").y, 2, 0.3f);
    // The legend gives a meaning to a symbol that stands in the inherited plan. It lies 6 units,
    // or three columns, east of the extra mark.
    EXPECT_NEAR(at("FromLegend").x - at("extra").x, 6, 1e-4f);
    EXPECT_NEAR(game.object("FromLegend").eulerAngles().y, 90, 0.01f);
    for (const char* goal : {"hill", "shed", "far_bank"}) EXPECT_TRUE(canWalk("start", goal)) << goal;
}

TEST_F(Sites, MistakesAreNamed) {
    // Places in messages are column first, then row, both from 0: the '?' in "... ..?" is at [2,
    // 1].
    for (const auto& [plan, more, complaint] : std::vector<std::array<const char*, 3>>{
             {"... .. ....", "", "row 0 has 3, row 1 has 2, row 2 has 4"},
             {"... ..?", "", "'?' at [2, 1]"},
             {"...", "marks: {start: S}", "no 'S' in the plan"},
             {"...", "heights: '11'", "must be 3 by 1"},
             {"..Q", "legend: {Q: {wall: brik}}", "did you mean 'brick'"},
             {"...", "place: [{model: suply_crate, at: [0, 0]}]", "did you mean 'supply_crate'"},
         }) {
        try {
            loadPlan(plan, more);
            // Reached only if the plan loaded without complaint.
            ADD_FAILURE() << complaint;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string_view(error.what()).find(complaint), std::string_view::npos) << error.what();
        }
    }
}

TEST_F(Sites, EveryStyleOfEveryThemeCanBeRead) {
    for (const std::string& theme : content::names("themes")) {
        site::Kit kit(Data::parse("theme: " + theme, "test"));
        // Takes the reading method as a member pointer, so one loop serves the differently typed
        // readers below. Each style is handed over with its own name as text.
        const auto readAll = [&](std::string_view table, auto read) {
            const Data styles = kit.setting(table);
            for (const auto& [name, style] : styles.entries()) EXPECT_TRUE((kit.*read)(style.withText(name))) << name;
        };
        readAll("grounds", &site::Kit::ground);
        readAll("walls", &site::Kit::wall);
        readAll("blocks", &site::Kit::block);
        readAll("bridges", &site::Kit::bridge);
        readAll("pieces", &site::Kit::piece);
        // Covers each printable character but the blank. The result is not looked at; reading the
        // tile must simply not throw.
        for (char symbol = '!'; symbol <= '~'; ++symbol) kit.tile(symbol);
    }
}

TEST_F(Sites, EveryThemeDressesTheSamples) {
    for (const std::string& theme : content::names("themes")) {
        if (theme == "kit") continue;
        // A theme with an outside gets the outdoor sample, any other the indoor one, and each
        // sample has its own far goal to walk to.
        const bool isOutdoors = site::Kit(Data::parse("theme: " + theme, "test")).outside().has_value();
        load(fmt::format("{{extends: {}, theme: {}}}", isOutdoors ? "sample_outdoors" : "sample_indoors", theme));
        EXPECT_TRUE(canWalk("start", isOutdoors ? "far_bank" : "gallery")) << theme;
        EXPECT_TRUE(isFinite(game.component<Scenery>("Terrain/Scenery").extent().size())) << theme;
    }
}

}  // namespace
}  // namespace zel
