/*
 * Runs a smooth curve through a list of nodes and places objects along it by distance. Spline
 * samples the curve into a table of world points with their distance from the start, and its
 * lookups interpolate in that table, so equal steps in location cover about equal lengths. The
 * table is built on demand and again after the object's pose or a node changes. SplineDriver keeps
 * a location on a Spline and sets its object's position and rotation from it.
 */
#include "platform/spline.h"

#include "platform/content/scene_builder.h"

namespace zel {
namespace {

constexpr int samplesPerSpan = 48;
/// The direction is taken between points this far behind and ahead, as a vehicle's axles would.
constexpr float halfWheelbase = 1;

/// The span from `b` to `c` of a centripetal Catmull-Rom curve, which neither loops nor overshoots where long and
/// short spans meet.
Vec3 curvePoint(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    // The square root of the distance makes the curve centripetal. The floor keeps coinciding
    // nodes from causing a division by zero.
    const auto knot = [](Vec3 from, Vec3 to) { return std::max(std::sqrt(distance(from, to)), 1e-3f); };
    const float before = knot(a, b), within = knot(b, c), beyond = knot(c, d);
    // The tangents at b and c, scaled to the span. With equal knots this one is (c - a) / 2, the
    // plain Catmull-Rom tangent.
    const Vec3 leaving = (c - b) + within * ((b - a) / before - (c - a) / (before + within));
    const Vec3 arriving = (c - b) + within * ((d - c) / beyond - (d - b) / (within + beyond));
    const float u = 1 - t;
    // A cubic Hermite blend: t = 0 gives b and t = 1 gives c.
    return b + (c - b) * (t * t * (3 - 2 * t)) + leaving * (t * u * u) - arriving * (t * t * u);
}

}  // namespace

void Spline::describe(Type<Spline>& type) {
    type.field("nodes", &Spline::nodes);
    type.field("worldSpace", &Spline::worldSpace);
    type.field("through", &Spline::through);
    type.field("lift", &Spline::lift);
    type.field("circular", &Spline::circular);
}

void Spline::onBuild(SceneBuilder& builder) {
    // A `through` list replaces the nodes. It is cleared afterwards, so a further call would leave
    // them as they are.
    if (!through) return;
    nodes.clear();
    for (const Data& place : through.items()) nodes.push_back(builder.positionOf(place) + axisUp * lift);
    worldSpace = true;
    through = {};
}

float Spline::length() const {
    // The table holds at least one sample, even without nodes; the length is then 0.
    return samples().back().location;
}

float Spline::confine(float location) const {
    const float total = length();
    if (!circular || total == 0) return std::clamp(location, 0.0f, total);
    // On a loop of 20, -3 becomes 17 and 45 becomes 5. An open path stops at its ends instead.
    return location - total * std::floor(location / total);
}

Vec3 Spline::pointAt(float location) const {
    const float wanted = confine(location);
    // The first sample beyond the wanted location. The one before it is at or short of it, so the
    // division below is by more than zero. confine has already brought the table up to date.
    const auto next = std::ranges::upper_bound(samples(), wanted, {}, &Sample::location);
    if (next == table.end()) return table.back().point;
    if (next == table.begin()) return next->point;
    const Sample& previous = *(next - 1);
    return lerp(previous.point, next->point, (wanted - previous.location) / (next->location - previous.location));
}

Vec3 Spline::directionAt(float location) const {
    // Near the end of an open path pointAt clamps, so at location 0.3 the direction runs from 0 to
    // 1.3.
    return normalized(pointAt(location + halfWheelbase) - pointAt(location - halfWheelbase));
}

Vec3 Spline::nodeLocalPosition(int index) const {
    const Vec3 node = nodes[checked(index)];
    return worldSpace ? object().toLocal(node) : node;
}

Vec3 Spline::nodePosition(int index) const {
    const Vec3 node = nodes[checked(index)];
    return worldSpace ? node : object().toWorld(node);
}

void Spline::setNodeLocalPosition(int index, Vec3 position) {
    const Vec3 node = worldSpace ? object().toWorld(position) : position;
    // Only a real change empties the table; the next lookup rebuilds it.
    if (std::exchange(nodes[checked(index)], node) != node) table.clear();
}

std::size_t Spline::checked(int index) const {
    // Tested while still signed, since a negative index would turn into a huge size_t.
    if (index < 0 || index >= nodeCount()) throw Fault(fmt::format("the path {} has no node {}", name(), index));
    return static_cast<std::size_t>(index);
}

/// An open path goes straight on beyond its ends.
Vec3 Spline::controlPoint(int index) const {
    const int count = nodeCount();
    // samples asks for -1 up to count + 1: with four nodes, -1 is node 3 and 5 is node 1.
    if (circular) return nodePosition((index + count) % count);
    // Mirrors the second node about the first: with nodes at 0 and 10, this point is at -10. It
    // needs two nodes, which samples checks first.
    if (index < 0) return 2.0f * nodePosition(0) - nodePosition(1);
    if (index >= count) return 2.0f * nodePosition(count - 1) - nodePosition(count - 2);
    return nodePosition(index);
}

const std::vector<Spline::Sample>& Spline::samples() const {
    const Mat4 pose = object().matrix();
    // The samples are world positions, so a moved object makes them stale.
    if (!table.empty() && pose == tablePose) return table;
    tablePose = pose;
    table = {{nodes.empty() ? position() : nodePosition(0), 0}};
    if (nodeCount() < 2) {
        // The single sample stays in the table, so the warning is not repeated at each lookup.
        log::warning("The path {} has fewer than two nodes", object().path());
        return table;
    }
    const int spans = circular ? nodeCount() : nodeCount() - 1;
    for (int span = 0; span < spans; ++span) {
        const Vec3 a = controlPoint(span - 1), b = controlPoint(span);
        const Vec3 c = controlPoint(span + 1), d = controlPoint(span + 2);
        // Starts at 1 because the span before has already added its end point. Four nodes give 3 *
        // 48 + 1 = 145 samples on an open path.
        for (int step = 1; step <= samplesPerSpan; ++step) {
            const Vec3 point = curvePoint(a, b, c, d, static_cast<float>(step) / samplesPerSpan);
            table.push_back({point, table.back().location + distance(table.back().point, point)});
        }
    }
    return table;
}

void SplineDriver::describe(Type<SplineDriver>& type) {
    type.field("path", &SplineDriver::spline);
    type.field("location", &SplineDriver::travelled);
    type.field("isReversed", &SplineDriver::isReversed);
    type.field("staysLevel", &SplineDriver::staysLevel);
}

void SplineDriver::setPath(const Ref<Spline>& newPath) {
    if (newPath == spline) return;
    spline = newPath;
    place();
}

void SplineDriver::setLocation(float location) {
    if (!std::isfinite(location)) return log::warning("{} was sent to a location that is no number", object().path());
    // Confined before the comparison, so that a full lap on a loop does not count as a move.
    if (spline) location = spline->confine(location);
    if (std::exchange(travelled, location) != location) place();
}

void SplineDriver::place() {
    if (!spline) return;
    // The path may be a new one, or have changed length since the location was set.
    travelled = spline->confine(travelled);
    object().setPosition(spline->pointAt(travelled));
    const Vec3 ahead = spline->directionAt(travelled) * (isReversed ? -1.0f : 1.0f);
    const Vec3 facing = staysLevel ? flattened(ahead) : ahead;
    // Without a direction, as on a vertical stretch while staying level, the object keeps its
    // rotation.
    if (facing != Vec3{0}) object().setRotation(lookRotation(facing));
}

}  // namespace zel
