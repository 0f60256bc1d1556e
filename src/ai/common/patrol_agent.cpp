/*
 * Supplies the steps from which a kind of agent builds its patrol, hearing and pursuit.
 * `setUpAgent` must run first, as the moving steps use the agent it finds. Beat and noise share
 * `patrolPoint` as their one destination, and `originPatrolPoint` is where a search returns to.
 * The waits count calls, not seconds, so their length depends on how often the derived class calls
 * them.
 */
#include "ai/common/patrol_agent.h"

#include "player/noise/sound_flag_expire_script.h"
#include "state/game_data.h"

namespace zel {

namespace {

constexpr float bumpDistance = 0.6f;
constexpr float underfootDistance = 1;
constexpr float atPostDistance = 2.5f;
constexpr float standingSpeed = 0.2f;
constexpr float postTurnSpeed = 120;  ///< Degrees a second.

}  // namespace

void PatrolAgent::describe(Type<PatrolAgent>& type) {
    type.field("originPatrolPoint", &PatrolAgent::originPatrolPoint);
    type.field("patrolPoint2", &PatrolAgent::patrolPoint2);
    type.field("patrolRoute", &PatrolAgent::patrolRoute);
    type.field("isRouteOneWay", &PatrolAgent::isRouteOneWay);
    type.field("followsPlayer", &PatrolAgent::followsPlayer);
    type.field("patrolWait", &PatrolAgent::patrolWait);
    type.field("visibilityDistance", &PatrolAgent::visibilityDistance);
    type.field("isPatroling", &PatrolAgent::isPatroling);
    type.field("isOnAlertPursuit", &PatrolAgent::isOnAlertPursuit);
    type.field("isOnOnePosition", &PatrolAgent::isOnOnePosition);
    type.field("noAttacking", &PatrolAgent::noAttacking);
    type.field("noLooking", &PatrolAgent::noLooking);
    type.field("showDebugTargetTrail", &PatrolAgent::showDebugTargetTrail);
    type.state("patrolPoint", &PatrolAgent::patrolPoint);
    type.state("patrolWaitCount", &PatrolAgent::patrolWaitCount);
    type.state("isSoundDetected", &PatrolAgent::isSoundDetected);
    type.state("soundAllertLevel", &PatrolAgent::soundAllertLevel);
    type.state("targetTagName", &PatrolAgent::targetTagName);
    type.state("targetPlayer", &PatrolAgent::targetPlayer);
    type.state("targetDistance", &PatrolAgent::targetDistance);
    type.state("isPlayerSeen", &PatrolAgent::isPlayerSeen);
    type.shared("targetLastKnownPosition", targetLastKnownPosition);
}

void PatrolAgent::SetAllPatrolPoints(const Ref<Object>& point) {
    // With all three the same, `pointAfterThisOne` keeps choosing this one object and the agent
    // stays with it.
    patrolPoint = originPatrolPoint = patrolPoint2 = point;
}

void PatrolAgent::movePostHere() {
    // Only the place moves. The post keeps its rotation, so the sentry still faces the way he
    // first did.
    if (post) post->setPosition(position());
}

void PatrolAgent::onDestroy() {
    if (post) post->destroy();
}

void PatrolAgent::onEnable() {
    // Before the first switching off, `switchedOffAt` is the origin, but there is no post yet
    // either, so nothing moves.
    if (distance(position(), switchedOffAt) > atPostDistance) movePostHere();
}

void PatrolAgent::setUpAgent(const Ref<Object>& lookPoint, float speed) {
    agent = get<NavAgent>();
    agent->updatePosition = agent->updateRotation = true;
    agent->speed = speed;
    ai_State = get<AI_StateMarksScript>();
    eye = Eye(lookPoint, showDebugTargetTrail);
    targetTagName = senses::huntedTag(object());
    layOutBeat();
}

void PatrolAgent::layOutBeat() {
    if (!patrolRoute.empty()) {
        if (!originPatrolPoint) originPatrolPoint = patrolRoute.front();
        // The remainder keeps a route of one point in range: 1 % 1 is 0, so both points are the
        // same. Any longer route gives its second point.
        if (!patrolPoint2) patrolPoint2 = patrolRoute[1 % patrolRoute.size()];
    }
    if (!originPatrolPoint && followsPlayer) SetAllPatrolPoints(scene::find(mainPlayerName));
    // Only a sentry has a post. Anyone else with no beat stands wherever a noise last led him.
    if (isOnOnePosition) {
        originPatrolPoint = post = scene::create("SentryPost");
        post->setPosition(position());
        post->setRotation(object().rotation());
        // Keeps the route's first entry equal to `originPatrolPoint`, which `pointAfterThisOne`
        // demands before it follows the route, should `isOnOnePosition` be cleared later.
        if (!patrolRoute.empty()) patrolRoute.front() = post;
    }
    patrolPoint = originPatrolPoint;
    patrolWaitCount = patrolWait;
}

bool PatrolAgent::headFor(Vec3 destination) {
    agent->resume();
    return agent->setDestination(destination);
}

bool PatrolAgent::reportArrival(float reach) {
    // After a report the count goes from 10 to 0 in ten calls, and the eleventh may report again.
    // It also runs down on the way, so an agent that has walked longer than that reports on its
    // first call within reach.
    if (distanceChkWait <= 0 && agent->remainingDistance() <= reach) {
        distanceChkWait = arrivalPause;
        return true;
    }
    --distanceChkWait;
    return false;
}

bool PatrolAgent::haltIfHelpless(const LifeScript& life) {
    const bool isUp = life.isAwakeAndAlive();
    const bool isHelpless = !isUp || life.isEMPhit || life.isFreezehit;
    if (isHelpless) agent->stop();
    // An EMP or freeze hit only stops the agent, while death or sleep also disables it. As this is
    // set on each call, the agent is enabled again once the character is up, but it moves on only
    // after `headFor` resumes it.
    agent->setEnabled(isUp);
    return isHelpless;
}

void PatrolAgent::investigate(const Ref<Object>& noise, const Ref<Object>& head) {
    if (!noise) return;
    patrolPoint = noise;
    ai_State->showQuestionMark(head);
}

void PatrolAgent::waitAtPatrolPoint(float walkSpeed) {
    // A `patrolWait` of 30 uses up 30 reports, and the 31st acts. A sentry who has heard nothing
    // then just starts the wait again.
    if (patrolWaitCount > 0) {
        --patrolWaitCount;
        return;
    }
    patrolWaitCount = patrolWait;
    if (isSoundDetected) {
        isSoundDetected = false;
        patrolPoint = originPatrolPoint;
        agent->speed = walkSpeed;
    } else if (!isOnOnePosition) {
        if (const Ref<Object> next = pointAfterThisOne()) patrolPoint = next;
    }
}

Ref<Object> PatrolAgent::pointAfterThisOne() {
    if (!patrolPoint2) return GetNextPatrolPoint();
    // Returning the present point makes the agent stay there.
    if (isRouteOneWay && !patrolRoute.empty() && patrolPoint == patrolRoute.back()) return patrolPoint;
    const bool isOnRoute =
        patrolRoute.size() > 2 && patrolRoute[0] == originPatrolPoint && patrolRoute[1] == patrolPoint2;
    // Routes of two points, and those whose first points were replaced, end up here and swing
    // between the two.
    if (!isOnRoute) return patrolPoint == originPatrolPoint ? patrolPoint2 : originPatrolPoint;
    // A route may pass a point twice, so the place in it is counted. After a noise it begins again.
    if (patrolRoute[routeIndex] != patrolPoint) routeIndex = 0;
    routeIndex = (routeIndex + 1) % patrolRoute.size();
    return patrolRoute[routeIndex];
}

void PatrolAgent::faceAsPosted() {
    if (!post || patrolPoint != post || isOnAlertPursuit) return;
    if (length(agent->velocity()) > standingSpeed || object().distanceTo(*post) > atPostDistance) return;
    if (object().rotation() == post->rotation()) return;
    // At 120 degrees a second, a step of 0.02 s turns him by 2.4 degrees at most, and a half-turn
    // takes 1.5 s.
    object().setRotation(rotateTowards(object().rotation(), post->rotation(), postTurnSpeed * time::delta()));
}

// Gives null if no point qualifies, and `waitAtPatrolPoint` then keeps the present one.
Ref<Object> PatrolAgent::GetNextPatrolPoint() const {
    return senses::nearest(tags::patrolPoint, position(), [this](const Object& point) {
        return &point != patrolPoint.get() && point.distanceTo(object()) > underfootDistance;
    });
}

void PatrolAgent::hear(int level, float walkSpeed, float runSpeed) {
    // A noise may arrive before `setUpAgent` has found the agent, and is then ignored.
    if (!agent) return;
    isSoundDetected = true;
    if (level == majorNoise) {
        agent->speed = runSpeed;
        soundAllertLevel = majorNoise;
    } else if (level == minorNoise && soundAllertLevel <= minorNoise) {
        agent->speed = walkSpeed;
    }
}

bool PatrolAgent::isBumpedByPlayer() const {
    const Ref<Object>& player = GameDataScript::mainPlayer;
    // The name test keeps a player object that carries an agent from bumping into itself at
    // distance 0.
    return isPatroling && player && !object().nameContains(mainPlayerName) &&
           player->distanceTo(object()) <= bumpDistance;
}

bool PatrolAgent::isAlertDelayed() {
    // From 10, ten calls return true and the eleventh false. The count is not restarted here, so a
    // later pursuit begins without delay.
    if (attackedWait < 1) return false;
    --attackedWait;
    return true;
}

bool PatrolAgent::shouldPickAgain(bool isTargetInView) {
    // A target that is in view when the count runs out is kept: the count then sinks below 0 and stays there.
    if (fieldOfViewResetCount != 0 || isTargetInView) {
        --fieldOfViewResetCount;
        return false;
    }
    restartPickCountdown();
    return true;
}

bool PatrolAgent::countFirstSighting(int& familyCount) {
    // The counting call must stay last, because it changes the counters and may run only for a
    // target that passed the name test.
    return targetPlayer && targetPlayer->nameContains(mainPlayerName) && countFirstSightingOfAnyone(familyCount);
}

bool PatrolAgent::countFirstSightingOfAnyone(int& familyCount) {
    if (isPlayerSeen || noAttacking) return false;
    isPlayerSeen = true;
    ++familyCount;
    ++tally.playerTotalSeenCount;
    return true;
}

void PatrolAgent::standDown() {
    // Alert level, target and walking speed are left as they are, so the caller must reset those
    // it needs.
    lookEnemyCount.restart();
    isPatroling = true;
    isOnAlertPursuit = false;
}

}  // namespace zel
