#pragma once

#include <optional>

#include "platform/physics.h"

namespace zel {

namespace navigation {
class NavigationSystem;
class Walker;

/// A level floor with boxes on it, for scenes that have no site.
struct FlatGround {
    struct Box {
        Vec3 center;
        Vec3 size;

        static Box fromContent(const Data& data);
    };

    Vec2 size{0};
    std::vector<Box> boxes;

    static FlatGround fromContent(const Data& data);
    /// In world space, round `center`.
    TriangleMesh triangles(Vec3 center) const;
};

}  // namespace navigation

/// The ground that agents walk on, baked as the scene starts. A scene has at most one.
class NavSurface final : public Component {
public:
    static void describe(Type<NavSurface>& type);

    /// World space: floors and whatever stands on them. Only what lies within the bounds is baked. Winding is ignored.
    void setGeometry(std::shared_ptr<const TriangleMesh> mesh, Vec3 boundsMin, Vec3 boundsMax);

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    navigation::FlatGround floor;
    std::shared_ptr<const TriangleMesh> geometry;
    Vec3 low{0};
    Vec3 high{0};
};

/// Walks its object over the navigation mesh. Without a path it follows outside moves and sets the ground height.
class NavAgent final : public Component {
public:
    static void describe(Type<NavAgent>& type);

    float speed = 3.5f;
    float acceleration = 8;
    float angularSpeed = 120;  ///< Degrees a second.
    float stoppingDistance = 0;
    float baseOffset = 0;  ///< Metres above the ground.
    float radius = 0.35f;  ///< Metres, whatever the object's scale. From 1 up, it keeps the agent out of narrow places.
    float height = 1.75f;
    bool autoBraking = true;
    bool updatePosition = true;
    bool updateRotation = true;

    /// False when refused: the agent is disabled or off the mesh, or the point is not a number.
    bool setDestination(Vec3 point);
    Vec3 destination() const;
    /// Keeps the path, and outlasts new destinations until `resume`.
    void stop();
    void resume();
    bool isStopped() const { return stopped; }
    void resetPath();
    /// From `setDestination` until the agent has come within its stopping distance.
    bool hasPath() const;
    /// Never: a path is planned before `setDestination` returns.
    bool isPathPending() const { return false; }
    bool isOnMesh() const;
    /// Along the path, seen from above. Infinite while the agent is switched off or off the mesh.
    float remainingDistance() const;
    Vec3 velocity() const;

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    /// Caught up with outside moves. Null while the agent is switched off or off the mesh.
    navigation::Walker* placedWalker() const;

    bool stopped = false;
    bool hasStarted = false;
    bool hasWarned = false;
    navigation::Walker* walker = nullptr;  ///< While live.
};

/// A box that blocks the mesh where it stands, while it is live.
class NavObstacle final : public Component {
public:
    static void describe(Type<NavObstacle>& type);

    Vec3 center{0};
    Vec3 size{1};

private:
    void onEnable() override;
    void onDisable() override;
};

namespace navigation {

struct Path {
    std::vector<Vec3> corners;
    bool isComplete = false;  ///< Otherwise it ends at the nearest reachable point.
};

enum class Obstacles { respect, ignore };

/// For an agent of a person's size. The corners include both ends; there are none if `from` is far from the mesh.
Path findPath(Vec3 from, Vec3 to, Obstacles obstacles = Obstacles::respect);
std::optional<Vec3> nearestPoint(Vec3 point, float searchRadius);
/// The mesh, for drawing.
TriangleMesh triangles(Obstacles obstacles = Obstacles::respect);

void addTypes(Registry& types);
void addSystem(Run& run);

}  // namespace navigation
}  // namespace zel
