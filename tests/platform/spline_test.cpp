/*
 * Checks that a driver moves along a spline by distance, not by node. The fixture loads an open
 * road with uneven gaps, a ring and a path of one node, and the tests set the truck's location and
 * read back its position.
 */
#include "platform/spline.h"

#include "support/test_run.h"

namespace zel {
namespace {

class Splines : public testing::Test {
protected:
    Splines() {
        game.load(R"(
objects:
  - {id: depot, at: [5, 0, 0]}
  - {id: Road, Spline: {through: [depot, [5, 0, 4], [5, 0, 60], [40, 0, 90]], lift: 1}, at: [1, 2, 3]}
  - {id: Ring, Spline: {nodes: [[0, 0, 10], [10, 0, 0], [0, 0, -10], [-10, 0, 0]], circular: true}}
  - {id: Dot, Spline: {nodes: [[7, 0, 0]]}}
  - {id: Truck, SplineDriver: {}}
)");
    }

    SplineDriver& driver() { return game.component<SplineDriver>("Truck"); }
    Spline& path(std::string_view name) { return game.component<Spline>(name); }

    TestRun game;
};

TEST_F(Splines, ADriverKeepsItsSpeedOverUnevenNodesAndEndsExactly) {
    driver().setLocation(2);
    driver().setPath(path("Road"));
    // The location was set before there was a path and still counts. The points are world
    // positions, unmoved by the road's own place, and lift adds 1 to their height.
    EXPECT_LT(distance(driver().position(), Vec3(5, 1, 2)), 0.01f);
    // The nodes lie 4, then 56, then about 46 apart, yet each step of 1 must cover 1 unit of
    // space.
    while (driver().location() + 1 < path("Road").length()) {
        const Vec3 before = driver().position();
        driver().setLocation(driver().location() + 1);
        ASSERT_NEAR(distance(before, driver().position()), 1, 0.01f);
        ASSERT_LT(angleBetween(driver().position() - before, driver().object().forward()), 5);
    }
    driver().setLocation(1e6f);
    EXPECT_EQ(driver().location(), path("Road").length());
    EXPECT_LT(distance(driver().position(), Vec3(40, 1, 90)), 0.001f);
}

TEST_F(Splines, MovingANodeCountsAtOnceButAnIdleDriverLeavesItsObjectAlone) {
    Spline& road = path("Road");
    driver().setPath(road);
    const float before = road.length();
    road.setNodeLocalPosition(2, road.nodeLocalPosition(2) - Vec3(0, 50, 0));
    EXPECT_GT(road.length(), before + 20);
    // The lift of 1 less the 50 taken off gives -49.
    EXPECT_EQ(road.nodePosition(2).y, -49);

    driver().object().setPosition({9, 9, 9});
    // Setting the location it already has must not pull the object back to the path.
    driver().setLocation(driver().location());
    game.frames(2);
    EXPECT_EQ(driver().position(), Vec3(9, 9, 9));
}

TEST_F(Splines, ARingWrapsAndASingleNodeIsHarmless) {
    driver().setPath(path("Ring"));
    driver().setLocation(-1);
    EXPECT_NEAR(driver().location(), path("Ring").length() - 1, 0.001f);
    driver().setPath(path("Dot"));
    // A path of one node has no length, so even a location that is not a number must yield that
    // node.
    driver().setLocation(std::nanf(""));
    EXPECT_EQ(driver().position(), Vec3(7, 0, 0));
}

}  // namespace
}  // namespace zel
