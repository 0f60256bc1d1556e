/*
 * Keeps one mesh per clearance over a single ground, and marks tiles stale as obstacles come, go
 * or move. Baking waits until a mesh is asked for. Each advance first follows the obstacles, then
 * brings all walkers up to date and collects their presences, and only then moves them. The
 * revision grows with new ground and with each bake, and is handed to walkers along with their
 * mesh.
 */
#include "platform/navigation/navigation_system.h"

namespace zel::navigation {
namespace {

constexpr float usualClearance = 0.4f;
/// Agents from this radius up get a mesh of their own, one for each half metre.
constexpr float largeRadius = 1;
constexpr float largestClearance = 6;

// An obstacle is cut out again when it has moved this far, but one that keeps moving not in every frame.
constexpr float obstacleTolerance = 0.15f;
constexpr float obstacleRestSeconds = 0.25f;

// Radius 0.6 gives 0.4, 1.7 gives 1.5 and 9 gives 6. Multiples of a half are exact as floats, so
// they serve as map keys.
float clearanceFor(float agentRadius) {
    return agentRadius >= largeRadius ? std::min(std::floor(agentRadius * 2) / 2, largestClearance) : usualClearance;
}

}  // namespace

void NavigationSystem::setGround(const NavSurface& from, std::unique_ptr<Ground> next) {
    if (ground && next && surface != &from)
        log::warning("{}: the scene has a NavSurface already", from.object().path());
    // Meshes refer to the ground, so they have to go before it does.
    meshesByClearance.clear();
    ground = std::move(next);
    surface = &from;
    ++revision;
}

void NavigationSystem::removeGround(const NavSurface& from) {
    // A surface that another has since replaced must not take the newer ground with it.
    if (surface == &from) setGround(from, nullptr);
}

NavMesh* NavigationSystem::mesh(float agentRadius) {
    if (!ground) return nullptr;
    const float clearance = clearanceFor(agentRadius);
    NavMesh& chosen = meshesByClearance.try_emplace(clearance, *ground, clearance).first->second;
    if (chosen.isStale()) {
        std::vector<Footprint> footprints;
        for (const auto& [serial, obstacle] : obstacles) {
            if (!obstacle.footprint.isEmpty()) footprints.push_back(obstacle.footprint);
        }
        chosen.bakeStaleTiles(footprints);
        ++revision;
    }
    return &chosen;
}

void NavigationSystem::addObstacle(NavObstacle& obstacle) {
    const Footprint footprint = Footprint::of(obstacle);
    obstacles.insert({obstacle.serial(), {obstacle, footprint, obstacleRestSeconds}});
    invalidate(footprint);
}

void NavigationSystem::removeObstacle(const NavObstacle& obstacle) {
    // Expects an obstacle that was added before. The stored footprint counts here, not the present
    // one, because that is what the meshes were told of.
    invalidate(obstacles.extract(obstacle.serial()).mapped().footprint);
}

void NavigationSystem::invalidate(const Footprint& footprint) {
    if (footprint.isEmpty()) return;
    for (auto& [clearance, sized] : meshesByClearance) sized.invalidate(footprint);
}

void NavigationSystem::followObstacles() {
    for (auto& [serial, obstacle] : obstacles) {
        obstacle.secondsSinceChange += time::frameSeconds;
        if (obstacle.secondsSinceChange < obstacleRestSeconds) continue;
        const Footprint current = Footprint::of(*obstacle.source);
        // Compared with the footprint last passed to the meshes, so slow movement adds up until it
        // counts.
        if (current.distanceTo(obstacle.footprint) < obstacleTolerance) continue;
        // Both places change: the old one opens up and the new one is cut out.
        invalidate(std::exchange(obstacle.footprint, current));
        invalidate(current);
        obstacle.secondsSinceChange = 0;
    }
}

Walker& NavigationSystem::addWalker(NavAgent& agent) {
    return walkers.try_emplace(agent.serial(), agent).first->second;
}

void NavigationSystem::catchUp(Walker& walker) {
    NavMesh* current = mesh(walker.owner().radius);
    walker.follow(current, revision);
}

void NavigationSystem::onAdvance() {
    followObstacles();
    std::vector<Walker*> placed;
    std::vector<Presence> presences;
    for (auto& [serial, walker] : walkers) {
        catchUp(walker);
        if (!walker.isPlaced()) continue;
        // The number passed is the walker's index in `placed`, which leads from a presence back to
        // its walker below.
        presences.push_back(walker.presence(static_cast<int>(placed.size())));
        placed.push_back(&walker);
    }
    const Crowd crowd(presences);
    for (const Presence& presence : presences) {
        Walker& walker = *placed[presence.order];
        // With no time passing, walkers stay where they are on the mesh, but their objects are
        // still put in place.
        if (time::delta() > 0) walker.advance(crowd, presence, time::delta());
        walker.moveObject();
    }
}

void addSystem(Run& run) {
    run.system<NavigationSystem>();
}

void addTypes(Registry& types) {
    types.add<NavSurface>("NavSurface");
    types.add<NavAgent>("NavAgent");
    types.add<NavObstacle>("NavObstacle");
}

}  // namespace zel::navigation
