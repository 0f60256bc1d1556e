/*
 * Keeps one Bullet body in step with an object and the shapes that belong to it. `beginStep` must
 * run before the world steps: it rebuilds the compound if parts have changed, or else follows an
 * object that game code has moved, and then applies the queued forces. `endStep` runs afterwards
 * and writes the pose back. Bullet places a body by its centre of mass, so each crossing between
 * object and body shifts by `centerOfMass`.
 */
#include "platform/physics/dynamic_body.h"

namespace zel::physics {
namespace {

constexpr float leastMass = 0.001f;
constexpr float friction = 0.7f;
constexpr float restingSpeed = 0.1f;
constexpr float restingSpin = 0.2f;
/// A part that has shifted less than this within its body has only gathered rounding errors.
constexpr float partTolerance = 0.005f;
constexpr float reachMargin = 0.5f;

bool isSamePose(const btTransform& a, const btTransform& b) {
    for (int row = 0; row < 3; ++row) {
        if (a.getBasis()[row].distance(b.getBasis()[row]) > partTolerance) return false;
    }
    return a.getOrigin().distance(b.getOrigin()) <= partTolerance;
}

Vec3 sizeOf(const btCollisionShape& geometry) {
    return fromBullet(boundsOf(geometry, btTransform::getIdentity()).Lengths());
}

/// Bullet wants the share of the speed that is lost in a second.
float dampingOf(float drag) {
    // Bullet leaves (1 - damping) of the speed after a second, so a drag of 1 becomes about 0.632
    // and leaves 1/e.
    return 1 - std::exp(-drag);
}

}  // namespace

DynamicBody::DynamicBody(RigidBody& source, btDynamicsWorld& simulated) : owner(source), world(simulated) {
    body.setFriction(friction);
    body.setSleepingThresholds(restingSpeed, restingSpin);
}

DynamicBody::~DynamicBody() {
    if (body.isInWorld()) world.removeRigidBody(&body);
}

void DynamicBody::addShape(const Shape& shape) {
    parts.push_back({&shape, nullptr, btTransform::getIdentity()});
    needsRebuild = true;
}

void DynamicBody::removeShape(const Shape& shape) {
    const auto part = std::ranges::find(parts, &shape, &Part::shape);
    // The compound refers to this geometry by a bare pointer, so a share is kept here until
    // `buildCompound` has replaced the compound.
    retiredGeometry.push_back(part->geometry);
    parts.erase(part);
    needsRebuild = true;
}

float DynamicBody::mass() const {
    // Bullet takes a mass of 0 for a body that cannot move, hence the lower limit.
    return std::max(leastMass, owner->mass());
}

void DynamicBody::setVelocity(Vec3 velocity) {
    body.setLinearVelocity(toBullet(velocity));
    wake();
}

void DynamicBody::addForce(Vec3 force, std::optional<Vec3> point) {
    forces.push_back({force, point});
}

btDbvtVolume DynamicBody::reach() const {
    // The distance covered in one step at the present speed. The margin on top leaves room for
    // speed gained during the step.
    const float travel = length(velocity()) * time::stepSeconds;
    return expanded(boundsOf(*compound, body.getWorldTransform()), travel + reachMargin);
}

void DynamicBody::beginStep() {
    const Object& object = owner->object();
    if (needsRebuild || havePartsChanged()) {
        rebuild();
    } else if (object.position() != knownPosition || object.rotation() != knownRotation) {
        moveToObject();
    }
    // After any rebuild, because the impulses depend on the mass and centre of mass that it sets.
    applyForces();
    // Includes this step's forces but not yet its impacts, which is what contacts report as the
    // velocity before the impact.
    previousVelocity = velocity();
}

void DynamicBody::endStep() {
    Object& object = owner->object();
    if (isAwake()) {
        // Finds the object's origin from the body: with a centre of mass at (0, 1, 0), an
        // unrotated body at (0, 5, 0) puts the object at (0, 4, 0).
        object.setPosition(fromBullet(body.getWorldTransform() * -centerOfMass));
        object.setRotation(fromBullet(body.getWorldTransform().getRotation()));
    }
    // Read back from the object even while the body sleeps, so that `beginStep` takes only later
    // changes for a move by game code.
    knownPosition = object.position();
    knownRotation = object.rotation();
}

btTransform DynamicBody::objectPose() const {
    return toBullet(owner->position(), owner->object().rotation());
}

bool DynamicBody::havePartsChanged() const {
    const btTransform pose = objectPose();
    return std::ranges::any_of(parts, [&](const Part& part) {
        return part.geometry != part.shape->geometry ||
               !isSamePose(part.poseInObject, pose.inverseTimes(part.shape->pose));
    });
}

void DynamicBody::rebuild() {
    // The body leaves the world while its shape and mass change, and is added again once both are
    // settled.
    if (body.isInWorld()) world.removeRigidBody(&body);
    buildCompound();
    applySettings();
    moveToObject();
    world.addRigidBody(&body);
    // Has to follow `applySettings`, since Bullet turns the acceleration into a force by the
    // current mass.
    body.setGravity(owner->useGravity ? world.getGravity() : btVector3(0, 0, 0));
    needsRebuild = false;
}

void DynamicBody::buildCompound() {
    const btTransform pose = objectPose();
    btVector3 moment(0, 0, 0);
    float totalVolume = 0;
    for (Part& part : parts) {
        part.geometry = part.shape->geometry;
        part.poseInObject = pose.inverseTimes(part.shape->pose);
        const Vec3 size = sizeOf(*part.geometry);
        const float volume = size.x * size.y * size.z;
        // Each part weighs by the volume of its bounding box: volumes 1 at x = 0 and 3 at x = 4
        // put the centre at x = 3. If all parts are flat, it stays at the object's origin.
        moment += part.poseInObject.getOrigin() * volume;
        totalVolume += volume;
    }
    centerOfMass = totalVolume > 0 ? moment / totalVolume : btVector3(0, 0, 0);

    auto built = std::make_unique<btCompoundShape>(false);
    for (const Part& part : parts) {
        // Shifted so that the compound's origin is the centre of mass, about which Bullet turns
        // the body.
        built->addChildShape(btTransform(part.poseInObject.getBasis(), part.poseInObject.getOrigin() - centerOfMass),
                             part.geometry.get());
    }
    compound = std::move(built);
    body.setCollisionShape(compound.get());
    // Only now does no compound refer to the geometry of removed parts.
    retiredGeometry.clear();
}

void DynamicBody::applySettings() {
    btVector3 inertia(0, 0, 0);
    // An inertia of zero makes Bullet ignore all torque, which is how rotation is frozen.
    if (!parts.empty() && !owner->freezeRotation) compound->calculateLocalInertia(mass(), inertia);
    body.setMassProps(mass(), inertia);
    body.setDamping(dampingOf(owner->drag), dampingOf(owner->angularDrag));
    // Stops the world from giving the body its own gravity on being added, so that `rebuild`
    // decides.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);

    // A fast body is swept as a sphere inside it, so that it cannot pass through a floor within one step.
    const Vec3 size = parts.empty() ? Vec3{0} : sizeOf(*compound);
    // The thinnest side counts: a size of (1, 0.2, 2) gives a threshold of 0.1 and a sphere of
    // radius 0.05. Without parts both are 0, which turns the sweep off.
    const float thickness = std::min({size.x, size.y, size.z});
    body.setCcdMotionThreshold(thickness / 2);
    body.setCcdSweptSphereRadius(thickness / 4);
}

void DynamicBody::moveToObject() {
    btTransform pose = objectPose();
    pose.setOrigin(pose * centerOfMass);
    body.setCenterOfMassTransform(pose);
    wake();
}

void DynamicBody::applyForces() {
    // The queue is emptied as it is read, so a force lasts for one step.
    for (const Force& force : std::exchange(forces, {})) {
        const btVector3 center = body.getCenterOfMassPosition();
        // Force times step length is the impulse. Its arm runs from the centre of mass, so a force
        // without a point has no arm and causes no spin.
        body.applyImpulse(toBullet(force.newtons * time::stepSeconds),
                          (force.point ? toBullet(*force.point) : center) - center);
        wake();
    }
}

}  // namespace zel::physics
