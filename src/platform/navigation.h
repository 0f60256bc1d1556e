#pragma once

#include <optional>

#include "platform/physics.h"

namespace zel {

/// The ground that agents walk on, baked when the component is created. A scene has at most one.
class NavSurface final : public Component {
public:
    static void describe(Type<NavSurface>& type);

    /// World space: floors and whatever stands on them. Only what lies within the bounds is baked.
    void setGeometry(std::shared_ptr<const TriangleMesh> mesh, Vec3 boundsMin, Vec3 boundsMax);
};

/// Walks its object over the navigation mesh. Without a path it follows outside moves and sets the ground height.
class NavAgent final : public Component {
public:
    static void describe(Type<NavAgent>& type);

    float speed = 3.5f;
    float acceleration = 8;
    float angularSpeed = 120;  ///< Degrees a second.
    float stoppingDistance = 0;
    float baseOffset = 0;
    float radius = 0.35f;  ///< Metres, whatever the object's scale.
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
    bool isStopped() const;
    void resetPath();
    bool hasPath() const;
    bool isPathPending() const;
    bool isOnMesh() const;
    float remainingDistance() const;
    Vec3 velocity() const;
};

/// A box that blocks the mesh where it stands, while it is live.
class NavObstacle final : public Component {
public:
    static void describe(Type<NavObstacle>& type);

    Vec3 center{0};
    Vec3 size{1};
};

namespace navigation {

struct Path {
    std::vector<Vec3> corners;
    bool isComplete = false;  ///< Otherwise it ends at the nearest reachable point.
};

enum class Obstacles { respect, ignore };

Path findPath(Vec3 from, Vec3 to, Obstacles obstacles = Obstacles::respect);
std::optional<Vec3> nearestPoint(Vec3 point, float searchRadius);

}  // namespace navigation
}  // namespace zel
