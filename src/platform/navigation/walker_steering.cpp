#include "platform/navigation/walker.h"

namespace zel::navigation {
namespace {

/// It aims this far inside its stopping distance, so that rounding cannot leave it just outside.
constexpr float arrivalMargin = 0.02f;
constexpr float slowestApproach = 0.3f;
/// The share of a change of direction that is made in one frame.
constexpr float steeringShare = 0.4f;
/// This long before a corner it keeps exactly to the way, so that it cannot circle.
constexpr float cornerSeconds = 0.15f;
constexpr float gentlestShove = 1.5f;  ///< Metres a second.
constexpr int framesBetweenShortCuts = 8;

// An agent that makes less than this share of its speed for so long presses on through the others for a while.
constexpr float heldUpShare = 0.25f;
constexpr float patienceSeconds = 0.7f;
constexpr float squeezeDistance = 1.2f;

/// Below this speed, a rotation set by game code goes before the agent's own.
constexpr float slowSpeed = 1;

}  // namespace

void Walker::advance(const Crowd& crowd, const Presence& self, float seconds) {
    if (isWalking() && route.length() <= agent->stoppingDistance) isUnderWay = false;
    if (!isWalking()) {
        currentVelocity = Vec3{0};
        const float kept = length(keptVelocity);
        keptVelocity *= kept > 0 ? std::max(kept - agent->acceleration * seconds, 0.0f) / kept : 0;
        heldUpSeconds = 0;
    }
    if (self.yields) {
        const Intent aim = intent();
        const Avoidance avoidance = crowd.avoidanceFor(self, aim);
        const float lengthBefore = route.length();
        if (isUnderWay) walk(aim, avoidance.swerve, seconds);
        giveWay(avoidance.push, seconds);
        if (isUnderWay) watchProgress(lengthBefore - route.length(), seconds);
    }
    turn(seconds);
}

Intent Walker::intent() const {
    return {.direction = isUnderWay ? normalized(flattened(route.nextCorner() - route.position())) : Vec3{0},
            .goal = route.goal(),
            .distanceToGo = route.length() - agent->stoppingDistance + arrivalMargin,
            .stoppingDistance = agent->stoppingDistance,
            .isSqueezing = isUnderWay && squeezeSeconds > 0};
}

float Walker::nextSpeed(const Intent& aim, float seconds) const {
    // It keeps its speed round a bend of up to a right angle, and none when it turns back.
    const Vec3 moving = currentVelocity == Vec3{0} ? keptVelocity : currentVelocity;
    const float kept = length(moving) * clamp01(1 + dot(normalized(moving), aim.direction));
    const float speed = moveTowards(kept, std::max(agent->speed, 0.0f), agent->acceleration * seconds);
    if (!agent->autoBraking) return speed;
    return std::min(speed, std::max(slowestApproach, std::sqrt(2 * agent->acceleration * aim.distanceToGo)));
}

void Walker::walk(const Intent& aim, float swerve, float seconds) {
    const float speed = nextSpeed(aim, seconds);
    const float step = std::min(speed * seconds, aim.distanceToGo);
    const float toCorner = length(flattened(route.nextCorner() - route.position()));
    Vec3 direction = normalized(aim.direction + cross(axisUp, aim.direction) * swerve);

    const bool isNearCorner = toCorner < std::max(speed * cornerSeconds, step);
    if (isNearCorner && (swerve == 0 || toCorner <= step)) {
        direction = aim.direction;
        route.advance(step);
    } else {
        if (dot(currentVelocity, direction) > 0) {
            direction = normalized(lerp(normalized(currentVelocity), direction, steeringShare));
        }
        route.slideTo(route.position() + direction * step);
    }
    currentVelocity = direction * speed;
    keptVelocity = Vec3{0};
    if (++framesWalked % framesBetweenShortCuts == 0) route.straighten();
}

void Walker::giveWay(Vec3 push, float seconds) {
    if (push == Vec3{0}) return;
    const float longest = std::max(gentlestShove, length(currentVelocity)) * seconds;
    route.slideTo(moveTowards(route.position(), route.position() + push, longest));
}

void Walker::watchProgress(float gained, float seconds) {
    const float speed = length(currentVelocity);
    squeezeSeconds -= seconds;
    heldUpSeconds = std::max(0.0f, heldUpSeconds + (gained < speed * seconds * heldUpShare ? seconds : -seconds / 2));
    if (heldUpSeconds > patienceSeconds) {
        heldUpSeconds = 0;
        squeezeSeconds = (squeezeDistance + 2 * agent->radius) / std::max(speed, slowestApproach);
    }
}

void Walker::turn(float seconds) {
    Object& object = agent->object();
    const float speed = length(currentVelocity);
    const bool wasTurned = object.rotation() != knownRotation;
    const float leastSpeed = wasTurned ? slowSpeed : std::min(slowSpeed, agent->speed) / 2;
    if (agent->updateRotation && speed > 0 && speed >= leastSpeed) {
        const Quat ahead = fromYaw(headingOf(currentVelocity));
        object.setRotation(rotateTowards(object.rotation(), ahead, agent->angularSpeed * seconds));
    }
    knownRotation = object.rotation();
}

}  // namespace zel::navigation
