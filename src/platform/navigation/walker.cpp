// A walker's place on the mesh and its destination. How it gets there is in walker_steering.cpp.

#include "platform/navigation/walker.h"

namespace zel::navigation {
namespace {

/// A longer outside move is a leap, which walls do not stop.
constexpr float longestSlide = 1;

/// The mesh keeps away from walls and drops, so the mouth of a stair, bridge or doorway is narrower than it looks.
/// A move that is stopped just beside an opening goes sideways towards it instead.
Vec3 easedRoundCorner(const NavMesh& mesh, const Spot& from, Vec3 to) {
    constexpr float leastShare = 0.35f, lookAhead = 0.4f, freeShare = 0.8f, nearEnough = 0.05f;
    const float stride = length(flattened(to - from.point));
    const Vec3 ahead = normalized(flattened(to - from.point));
    const auto gain = [&](const Spot& start, float metres) {
        return dot(mesh.slide(start, start.point + ahead * metres).point - start.point, ahead);
    };
    if (gain(from, stride) >= stride * leastShare) return to;

    for (const float offset : {0.1f, -0.1f, 0.3f, -0.3f, 0.55f, -0.55f}) {
        const Vec3 aside = cross(axisUp, ahead) * offset;
        const Spot beside = mesh.slide(from, from.point + aside);
        const Vec3 shift = flattened(beside.point - from.point);
        if (length(shift) > nearEnough && gain(beside, lookAhead) > lookAhead * freeShare)
            return from.point + normalized(shift) * std::min(stride, length(shift));
    }
    return to;
}

}  // namespace

void Walker::follow(NavMesh* current, int revision) {
    const Vec3 position = agent->position();
    const bool wasMoved = position != knownPosition && (agent->updatePosition || !placed);
    const bool hasMeshChanged = current != mesh || revision != meshRevision;
    if (!wasMoved && !hasMeshChanged) return;
    mesh = current;
    meshRevision = revision;

    const bool isShortMove = placed && (!wasMoved || distance(position, knownPosition) < longestSlide);
    const Vec3 feet = position - axisUp * knownOffset;
    // One that is moved from outside after its arrival has no more business with its destination.
    if (wasMoved && !isUnderWay) wanted.reset();
    if (!isShortMove || hasMeshChanged) land(isShortMove ? route.position() : feet);
    if (placed && !wanted) route.dropGoal();
    if (isShortMove && wasMoved && placed) route.slideTo(wanted ? feet : easedRoundCorner(*mesh, route.here(), feet));
    knownPosition = position;
    if (placed) moveObject();
}

void Walker::land(Vec3 feet) {
    const std::optional<Spot> spot = mesh ? mesh->nearest(feet, snapRadius) : std::nullopt;
    placed = spot.has_value();
    if (!placed) return resetPath();
    route.begin(*mesh, *spot);
    if (wanted) route.aimAt(*wanted);
}

void Walker::setDestination(Vec3 point) {
    if (wanted != point) route.aimAt(point);
    wanted = point;
    isUnderWay = true;
}

void Walker::pause() {
    if (currentVelocity != Vec3{0}) keptVelocity = currentVelocity;
    currentVelocity = Vec3{0};
}

void Walker::resetPath() {
    if (placed && wanted) route.dropGoal();
    wanted.reset();
    isUnderWay = false;
    halt();
}

Presence Walker::presence(int order) const {
    constexpr float leastRadius = 0.01f;
    const bool yields = wanted && !agent->isStopped();
    return {route.position(), currentVelocity, std::max(agent->radius, leastRadius), yields, order};
}

void Walker::moveObject() {
    Object& object = agent->object();
    if (agent->updatePosition) {
        const Vec3 position = onFloor(route.position()) + axisUp * agent->baseOffset;
        if (position != object.position()) object.setPosition(position);
        knownOffset = agent->baseOffset;
    }
    knownPosition = object.position();
}

}  // namespace zel::navigation
