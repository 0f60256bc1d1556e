// The named places of a site, and the paths between them.

#include <fmt/format.h>

#include <algorithm>

#include "platform/site/layout.h"

namespace zel::site {
namespace {

// Each round turns n points into 2n - 2, so a path through 3 places grows to 4, then 6, then 10
// points.
constexpr int smoothingRounds = 3;

/// Cuts each corner, and keeps both ends.
std::vector<Vec3> rounded(const std::vector<Vec3>& points) {
    std::vector<Vec3> cut{points.front()};
    for (std::size_t index = 1; index + 1 < points.size(); ++index) {
        cut.push_back(lerp(points[index], points[index - 1], 0.25f));
        cut.push_back(lerp(points[index], points[index + 1], 0.25f));
    }
    cut.push_back(points.back());
    return cut;
}

/// Points at equal distances, about `spacing` apart, along a line.
std::vector<Vec3> evened(const std::vector<Vec3>& points, float spacing) {
    float total = 0;
    for (std::size_t index = 1; index < points.size(); ++index) total += distance(points[index - 1], points[index]);
    // Rounding the number of gaps makes them fit the line: a length of 10 with a spacing of 3
    // gives 3 gaps of 3.33. The 1 leaves a short line as a single gap.
    const float pace = total / std::max(1.f, std::round(total / spacing));
    std::vector<Vec3> even{points.front()};
    float next = pace;
    float covered = 0;
    for (std::size_t index = 1; index < points.size(); ++index) {
        const float leg = distance(points[index - 1], points[index]);
        // `next` carries over from leg to leg, so the spacing does not start afresh at a bend.
        // Stopping half a pace early keeps a rounding error from adding a point right beside the
        // last one.
        for (; next < covered + leg && next < total - pace / 2; next += pace) {
            even.push_back(lerp(points[index - 1], points[index], (next - covered) / leg));
        }
        covered += leg;
    }
    even.push_back(points.back());
    return even;
}

}  // namespace

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The lower bound avoids dividing by zero when both ends coincide; the share is then 0 and the
    // distance is to `from`.
    return distance(point, lerp(from, to, dot(point - from, along) / std::max(dot(along, along), 1e-6f)));
}

// Heights are left out. With fewer than two points there is no leg, and the result is the largest
// float.
float Path::distanceTo(Vec3 point) const {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t index = 1; index < points.size(); ++index) {
        const Vec3 from = points[index - 1];
        const Vec3 to = points[index];
        nearest = std::min(nearest, distanceToSegment({point.x, point.z}, {from.x, from.z}, {to.x, to.z}));
    }
    return nearest;
}

Vec3 Layout::locate(const Data& place) const {
    // Two numbers are a column and row, and get the height of the ground or bridge there; another
    // list is read as a point.
    if (place.isList()) return place.items().size() == 2 ? plan.locate(place.as<Vec2>()) : place.as<Vec3>();
    const auto mark = std::ranges::find(marks, place.text(), &Mark::name);
    if (mark != marks.end()) return mark->position;
    std::vector<std::string> names;
    for (const Mark& known : marks) names.push_back(known.name);
    place.fail(fmt::format("there is no mark '{}'{}", place.text(), suggestNearest(place.text(), names)));
}

// `face` waits for a second pass, so a mark may face one that is defined later, while `at` can
// only name marks read before it.
void Layout::readMarks(const Data& definitions) {
    for (const auto& [name, value] : definitions.entries()) {
        const Data data = value.isMap() ? value : value.withEntries({{"at", value}});
        data.allowKeys({"at", "up", "yaw", "face", "tag"});
        const Data at = data.require("at");
        std::vector<Vec3> points;
        if (at.isScalar() && at.text().size() == 1) {
            for (const Spot& spot : plan.spotsOf(at.text()[0])) points.push_back(plan.locate(spot));
            if (points.empty()) at.fail(fmt::format("there is no '{}' in the plan", at.text()));
        } else {
            points.push_back(locate(at));
        }
        for (std::size_t index = 0; index < points.size(); ++index) {
            // A symbol found three times gives `name_1` to `name_3`, in reading order; found once,
            // it keeps the plain name.
            marks.push_back({points.size() == 1 ? name : fmt::format("{}_{}", name, index + 1),
                             points[index] + axisUp * data.get("up", 0.f),
                             yawFor(data.get("yaw", Facing{}), points[index]), data});
        }
    }
    for (Mark& mark : marks) {
        if (const Data target = mark.definition["face"]) mark.yaw = headingOf(locate(target) - mark.position);
    }
}

void Layout::readPath(const Data& data) {
    data.allowKeys({"through", "ground", "width", "ruts", "line", "wall", "curved"});
    Path path{.ground = kit.ground(data["ground"]), .hasRuts = data.get("ruts", false)};
    path.width = data.get("width", path.width);
    if (data["line"]) path.line = kit.color(data["line"]);
    for (const Data& place : data.require("through").items()) path.points.push_back(flattened(locate(place)));
    if (path.points.size() < 2) data.fail("a path goes through at least two places");
    const bool isCurved = data.get("curved", true);
    for (int round = 0; isCurved && round < smoothingRounds; ++round) path.points = rounded(path.points);

    if (const WallStyle* wall = kit.wall(data["wall"])) {
        // A curved path is walled as one run with even joints, a straight one leg by leg, so that
        // a joint falls on every corner.
        const std::size_t leg = isCurved ? path.points.size() - 1 : 1;
        for (auto first = path.points.begin(); first + 1 != path.points.end(); first += leg) {
            std::vector<Vec3> joints = evened({first, first + leg + 1}, spanLength);
            // `placeOf` drops the joint's height, and `locate` sets it on the ground or the
            // bridge.
            for (Vec3& joint : joints) joint = plan.locate(plan.placeOf(joint));
            layWallAlong(*wall, joints);
        }
    }
    paths.push_back(std::move(path));
}

}  // namespace zel::site
