#pragma once

#include "platform/physics/dynamic_body.h"
#include "platform/physics/shape_tree.h"

namespace zel::physics {

/// Bullet's world. It holds the dynamic bodies, and of all other shapes only those that a body has come near.
class Simulation {
public:
    Simulation();
    ~Simulation();

    DynamicBody& addBody(RigidBody& source);
    void removeBody(const RigidBody& source);
    bool hasBodies() const { return !bodies.empty(); }

    /// Follows a shape that has just been refreshed.
    void update(const Shape& shape);
    void remove(const Shape& shape);

    void step(const ShapeTree& shapes);

private:
    /// A shape that stops bodies and is not moved by them.
    struct Barrier {
        std::shared_ptr<btCollisionShape> geometry;
        btCollisionObject object;
    };

    void addBarrier(const Shape& shape);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btAxisSweep3 broadphase;  ///< Bullet's tree would order pairs by their addresses, and no two runs would be alike.
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::map<std::uint64_t, Barrier> barriers;
    std::map<std::uint64_t, DynamicBody> bodies;
};

}  // namespace zel::physics
