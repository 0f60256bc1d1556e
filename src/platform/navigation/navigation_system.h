#pragma once

#include "platform/navigation/walker.h"
#include "platform/run.h"

namespace zel::navigation {

/// The scene's ground, obstacles and agents. Tiles are baked when next needed, so many changes cost one bake.
class NavigationSystem final : public System {
public:
    void setGround(const NavSurface& from, std::unique_ptr<Ground> next);
    void removeGround(const NavSurface& from);
    /// Up to date, for an agent of that radius. Null in a scene without ground.
    NavMesh* mesh(float agentRadius = 0);

    void addObstacle(NavObstacle& obstacle);
    void removeObstacle(const NavObstacle& obstacle);

    Walker& addWalker(NavAgent& agent);
    void removeWalker(const NavAgent& agent) { walkers.erase(agent.serial()); }
    void catchUp(Walker& walker);

    void onAdvance() override;

private:
    struct Obstacle {
        Ref<NavObstacle> source;
        Footprint footprint;  ///< As it is in the meshes.
        float secondsSinceChange = 0;
    };

    void invalidate(const Footprint& footprint);
    void followObstacles();

    const NavSurface* surface = nullptr;
    std::unique_ptr<Ground> ground;
    std::map<float, NavMesh> meshesByClearance;
    int revision = 0;
    std::map<std::uint64_t, Obstacle> obstacles;
    std::map<std::uint64_t, Walker> walkers;
};

}  // namespace zel::navigation
