#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/shape.h"

namespace zel::physics {

/// A rigid body that forces move: a compound of its shapes in Bullet's world.
class DynamicBody {
public:
    DynamicBody(RigidBody& source, btDynamicsWorld& world);
    DynamicBody(const DynamicBody&) = delete;
    DynamicBody& operator=(const DynamicBody&) = delete;
    ~DynamicBody();

    void addShape(const Shape& shape);
    void removeShape(const Shape& shape);
    /// Its mass or another setting has changed.
    void markChanged() { needsRebuild = true; }

    float mass() const;
    Vec3 velocity() const { return fromBullet(body.getLinearVelocity()); }
    Vec3 velocityBeforeStep() const { return previousVelocity; }
    void setVelocity(Vec3 velocity);
    /// Without a point, at the centre of mass.
    void addForce(Vec3 force, std::optional<Vec3> point);
    bool isAwake() const { return body.isActive(); }
    void wake() { body.activate(true); }
    /// All that it may touch in the coming step.
    btDbvtVolume reach() const;

    /// Takes over what game code has done since the last step.
    void beginStep();
    /// Moves the object to where the body has gone.
    void endStep();

private:
    struct Part {
        const Shape* shape;
        std::shared_ptr<btCollisionShape> geometry;  ///< As built into the compound.
        btTransform poseInObject;
    };

    struct Force {
        Vec3 newtons;
        std::optional<Vec3> point;
    };

    btTransform objectPose() const;
    bool havePartsChanged() const;
    void rebuild();
    void buildCompound();
    void applySettings();
    void moveToObject();
    void applyForces();

    Ref<RigidBody> owner;
    btDynamicsWorld& world;
    std::vector<Part> parts;
    std::vector<std::shared_ptr<btCollisionShape>> retiredGeometry;  ///< Still in the compound until the rebuild.
    std::unique_ptr<btCollisionShape> compound = std::make_unique<btEmptyShape>();
    btRigidBody body{1, nullptr, compound.get()};
    btVector3 centerOfMass{0, 0, 0};
    std::vector<Force> forces;
    Vec3 previousVelocity{0};
    Vec3 knownPosition{0};
    Quat knownRotation = noRotation;
    bool needsRebuild = true;
};

}  // namespace zel::physics
