#pragma once

#include "platform/scene.h"

namespace zel {

/// A smooth path through nodes, measured in metres along the curve. docs/content/motion.md shows how to write one.
class Spline final : public Component {
public:
    static void describe(Type<Spline>& type);

    bool isCircular() const { return circular; }
    float length() const;
    /// The distance brought onto the path: clamped to an open one, wrapped round a circular one.
    float confine(float location) const;
    Vec3 pointAt(float location) const;
    /// Unit length; zero on a path that has no length.
    Vec3 directionAt(float location) const;

    // Nodes count from 0. One that does not exist is a fault.

    int nodeCount() const { return static_cast<int>(nodes.size()); }
    Vec3 nodeLocalPosition(int index) const;
    Vec3 nodePosition(int index) const;
    void setNodeLocalPosition(int index, Vec3 position);

private:
    struct Sample {
        Vec3 point;
        float location;
    };

    void onBuild(SceneBuilder& builder) override;
    std::size_t checked(int index) const;
    const std::vector<Sample>& samples() const;
    Vec3 controlPoint(int index) const;

    std::vector<Vec3> nodes;
    bool worldSpace = false;
    Data through;  ///< Places of the scene, which become the nodes.
    float lift = 0;
    bool circular = false;

    mutable std::vector<Sample> table;
    mutable Mat4 tablePose{1};
};

/// Carries its object along a path. It writes the pose only when its location or path changes.
class SplineDriver final : public Component {
public:
    static void describe(Type<SplineDriver>& type);

    bool isReversed = false;  ///< Faces the path's start. Whoever drives it counts the location down.
    bool staysLevel = false;  ///< Turns, but does not pitch.

    Ref<Spline> path() const { return spline; }
    void setPath(const Ref<Spline>& newPath);
    /// Metres from the path's start; exactly the path's length at the end of an open one.
    float location() const { return travelled; }
    void setLocation(float location);

private:
    void onCreate() override { place(); }
    void place();

    Ref<Spline> spline;
    float travelled = 0;
};

}  // namespace zel
