#include "platform/navigation.h"
#include "support/test_run.h"

namespace zel {
namespace {

// A line from a point where polygons meet can lead from one to the next and back again. The arena's rim, on a border
// between tiles, has such points. A failure here is a hang.
TEST(Sightline, EndsAlsoWhereItWouldCircleACorner) {
    TestRun game;
    game.start("Mission_20");
    for (const Vec3& corner : navigation::triangles().vertices) {
        for (float heading = 0; heading < 360; heading += 30) {
            ASSERT_FALSE(navigation::findPath(corner, corner + headingDirection(heading) * 8.0f).corners.empty());
        }
    }
}

}  // namespace
}  // namespace zel
