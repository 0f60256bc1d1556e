#pragma once

#include "platform/navigation/crowd.h"
#include "platform/navigation/route.h"

namespace zel::navigation {

/// The moving part of a live agent.
class Walker {
public:
    explicit Walker(NavAgent& source) : agent(source) {}

    const NavAgent& owner() const { return *agent; }
    /// Catches up with the mesh, which may be null, and with moves that game code has made. `revision` tells whether
    /// the mesh has changed.
    void follow(NavMesh* current, int revision);
    bool isPlaced() const { return placed; }

    // Only while placed.

    void setDestination(Vec3 point);
    void resetPath();
    void halt() { currentVelocity = keptVelocity = Vec3{0}; }
    /// Stands still at once, but keeps the speed it had for a while, as if braking: sent on again within a moment,
    /// it does not start from rest.
    void pause();
    bool hasPath() const { return isUnderWay; }
    Vec3 destination() const { return onFloor(route.goal()); }
    float remainingDistance() const { return route.length(); }
    Vec3 velocity() const { return currentVelocity; }

    Presence presence(int order) const;
    void advance(const Crowd& crowd, const Presence& self, float seconds);
    /// Puts the object where the walker is.
    void moveObject();

private:
    void land(Vec3 feet);
    bool isWalking() const { return isUnderWay && !agent->isStopped(); }
    Vec3 onFloor(Vec3 point) const { return mesh->ground().settle(point); }
    Intent intent() const;
    float nextSpeed(const Intent& aim, float seconds) const;
    void walk(const Intent& aim, float swerve, float seconds);
    void giveWay(Vec3 push, float seconds);
    void watchProgress(float gained, float seconds);
    void turn(float seconds);

    Ref<NavAgent> agent;
    NavMesh* mesh = nullptr;
    int meshRevision = -1;
    bool placed = false;
    Route route;
    std::optional<Vec3> wanted;  ///< The destination as it was asked for. It is kept after arrival.
    bool isUnderWay = false;
    Vec3 currentVelocity{0};
    Vec3 keptVelocity{0};  ///< What a pause took away, fading.

    // The object's pose as it was left, to tell when game code has changed it.
    Vec3 knownPosition{0};
    Quat knownRotation = noRotation;
    float knownOffset = 0;

    float heldUpSeconds = 0;
    float squeezeSeconds = 0;
    int framesWalked = 0;
};

}  // namespace zel::navigation
