#include "platform/physics/physics_system.h"
#include "platform/physics/ray.h"

namespace zel {
namespace physics {
namespace {

constexpr float floorNormalY = 0.7f;  ///< Slopes up to 45° are walked up.
constexpr float edgeNormalY = 0.2f;   ///< Under this, a low touch is a wall and not the edge of a step.
constexpr float ceilingNormalY = -0.9f;
constexpr float heaviestPushed = 80;  ///< Kilograms.
constexpr float squarePush = 0.65f;   ///< Cosine of the widest angle at which a body counts as in front.
constexpr float edgeLookAhead = 0.05f;
constexpr float tolerance = 0.001f;
/// How far one stride backs out of a wall that it was already in. More would throw the character about.
constexpr float recovery = 0.01f;
constexpr int maxCorrections = 6;
constexpr int maxStrides = 256;

/// One move of a capsule. It goes in strides shorter than its radius, and takes back what each has pressed into
/// anything solid.
class Walk {
public:
    Walk(const Shape& walker, float stepHeight, Vec3 displacement, const ShapeTree& shapes)
        : capsule(walker), wanted(displacement), highestStep(walker.bounds.Mins().y() + stepHeight) {
        const Object& root = walker.collider->object().root();
        obstacles = shapes.within(expanded(walker.bounds, length(displacement) + stepHeight));
        std::erase_if(obstacles, [&](const Shape* shape) {
            return !shape->isSolid() || shape->collider->object().isWithin(root);
        });
    }

    /// How far the capsule gets.
    Vec3 run() {
        const float longestStride = capsule.form.radius / 2;
        const float needed = std::ceil(length(wanted) / longestStride);
        const int strides = static_cast<int>(std::min<float>(needed, maxStrides));
        for (int stride = 0; stride < strides; ++stride) travelled += correct(wanted / needed);
        return travelled;
    }

private:
    Vec3 correct(Vec3 stride) {
        for (int round = 0; round < maxCorrections; ++round) {
            const Vec3 correction = largestCorrection(stride, round == 0 ? recovery : 0);
            if (correction == Vec3{0}) return stride;
            stride += correction;
        }
        return Vec3{0};  // Wedged into a sharp corner.
    }

    Vec3 largestCorrection(Vec3 stride, float allowedRecovery) {
        Probe probe = probeOf(capsule);
        probe.pose.getOrigin() += toBullet(travelled + stride);
        Vec3 correction{0};
        float deepest = tolerance;
        for (const Shape* obstacle : obstacles) {
            for (const Touch& touch : touches(probe, *obstacle, 0)) {
                const bool isGround = canStandOn(touch, *obstacle);
                const float pressed = -dot(stride, touch.normal) + (isGround ? 0 : allowedRecovery);
                const float depth = std::min(-touch.gap, pressed);
                if (obstacle->body && !isGround) push(*obstacle->body, touch);
                if (depth <= deepest) continue;
                if (const auto rise = isGround ? std::nullopt : riseOnto(touch, *obstacle, stride)) return *rise;
                deepest = depth;
                const Vec3 wayOut = isGround ? axisUp : wayOutOfWall(touch.normal);
                correction = wayOut * (depth / dot(wayOut, touch.normal));
            }
        }
        return correction;
    }

    bool canStandOn(const Touch& touch, const Shape& obstacle) const {
        if (touch.normal.y > floorNormalY) return true;
        return !obstacle.body && touch.normal.y > edgeNormalY && touch.point.y < highestStep + travelled.y &&
               !isSteepFace(touch, obstacle);
    }

    /// A step in the scenery may be too high to meet the capsule's round foot. This lifts it to where it does.
    std::optional<Vec3> riseOnto(const Touch& touch, const Shape& obstacle, Vec3 stride) const {
        const float reach = highestStep + travelled.y - touch.point.y;
        if (obstacle.form.isConvex() || std::abs(touch.normal.y) > edgeNormalY) return std::nullopt;
        const Vec3 above = touch.point - normalized(flattened(touch.normal)) * edgeLookAhead + axisUp * reach;
        const auto top = enter({above, -axisUp, capsule.form.radius}, obstacle);
        if (!top || top->normal.y < floorNormalY) return std::nullopt;
        const float foot = capsule.bounds.Mins().y() + travelled.y + stride.y;
        if (isSunkInto(obstacle, foot)) return std::nullopt;
        const float rise = above.y - top->distance - foot - capsule.form.radius / 2;
        return rise > tolerance ? std::optional(axisUp * rise) : std::nullopt;
    }

    /// In a pit the floor stands round the capsule like a step on every side, but is no way out.
    bool isSunkInto(const Shape& obstacle, float foot) const {
        const btVector3 middle = capsule.bounds.Center();
        const Vec3 head{middle.x() + travelled.x, capsule.bounds.Maxs().y() + travelled.y, middle.z() + travelled.z};
        return enter({head, -axisUp, head.y - foot - capsule.form.radius / 2}, obstacle).has_value();
    }

    /// A slope that is too steep also touches low down, but unlike a step it goes on above.
    bool isSteepFace(const Touch& touch, const Shape& obstacle) const {
        const Vec3 inwards = -normalized(flattened(touch.normal));
        const Vec3 above = touch.point + inwards * edgeLookAhead + axisUp * capsule.form.radius * 2.0f;
        const auto top = enter({above, -axisUp, capsule.form.radius * 4}, obstacle);
        return !top || top->normal.y < floorNormalY;
    }

    static Vec3 wayOutOfWall(Vec3 normal) { return normal.y < ceilingNormalY ? normal : normalized(flattened(normal)); }

    void push(DynamicBody& body, const Touch& touch) const {
        if (body.mass() > heaviestPushed || time::delta() <= 0) return;
        const Vec3 away = -normalized(flattened(touch.normal));
        const Vec3 pace = flattened(wanted) / time::delta();
        // What is in front goes where the walker goes. Pushed along the normal, it would slip off to one side.
        if (dot(normalized(pace), away) > squarePush) return body.setVelocity(pace + axisUp * body.velocity().y);
        const float lacking = dot(pace - body.velocity(), away);
        if (lacking > 0) body.setVelocity(body.velocity() + away * lacking);
    }

    const Shape& capsule;
    Vec3 wanted;
    float highestStep;
    std::vector<Shape*> obstacles;
    Vec3 travelled{0};
};

}  // namespace
}  // namespace physics

void CharacterController::describe(Type<CharacterController>& type) {
    type.inherit<CapsuleCollider>();
    type.field("stepHeight", &CharacterController::stepHeight);
}

void CharacterController::onEnable() {
    Collider::onEnable();
    runSystem<physics::PhysicsSystem>().addCarrier(*this, nullptr);
}

void CharacterController::onDisable() {
    runSystem<physics::PhysicsSystem>().removeCarrier(*this);
    Collider::onDisable();
}

void CharacterController::move(Vec3 displacement) {
    if (!isFinite(displacement)) return log::warning("{}: a move is not a number", object().path());
    if (!shape || displacement == Vec3{0}) return;
    const physics::ShapeTree& shapes = runSystem<physics::PhysicsSystem>().shapes();
    if (shape->geometry) displacement = physics::Walk(*shape, stepHeight, displacement, shapes).run();
    object().setPosition(position() + displacement);
}

}  // namespace zel
