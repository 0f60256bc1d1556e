#pragma once

#include "ai/common/senses.h"
#include "ai/common/state_marks.h"
#include "platform/navigation.h"
#include "platform/step_timer.h"
#include "world/brain.h"

namespace zel {

/// What soldiers, creatures and tanks have in common: a beat to walk, ears, an alert and a target. It does nothing by
/// itself; each kind puts its own physics step together from these pieces.
class PatrolAgent : public Component, public Brain {
public:
    static void describe(Type<PatrolAgent>& type);

    /// Whoever any agent saw last. Soldiers on patrol near it join in.
    static inline Ref<Object> targetLastKnownPosition;

    Ref<Object> originPatrolPoint;
    Ref<Object> patrolPoint2;  ///< Without one, the agent hops from one "PatrolPoint" to the next.
    /// A round of any length, which fills in the two points above. It is dropped once either of them is replaced.
    std::vector<Ref<Object>> patrolRoute;
    bool isRouteOneWay = false;  ///< Stays at the last point of the route.
    bool followsPlayer = false;  ///< With no beat of its own, the agent takes the player as its one patrol point.
    int patrolWait = 30;         ///< Arrival reports, which come every 0.22 s.
    float visibilityDistance = 10;
    bool isPatroling = true;
    bool isOnAlertPursuit = false;
    bool isOnOnePosition = false;
    bool noAttacking = false;
    bool noLooking = false;
    bool showDebugTargetTrail = true;

    Ref<NavAgent> agent;
    Ref<Object> patrolPoint;  ///< Where the patrol is heading: a point of the beat, or a noise.
    int patrolWaitCount = 0;
    bool isSoundDetected = false;
    int soundAllertLevel = 0;
    std::string targetTagName{tags::player};
    Ref<Object> targetPlayer;

    void SetAllPatrolPoints(const Ref<Object>& point);
    /// For a sentry who has been carried off: his post is where he now stands.
    void movePostHere();

protected:
    // A sentry who is carried off while switched off, as by a portal, takes his post with him.
    void onEnable() override;
    void onDestroy() override;
    void onDisable() override { switchedOffAt = position(); }

    /// Finds the agent and the marks, picks the side and lays out the beat. An agent with no beat becomes a sentry.
    void setUpAgent(const Ref<Object>& lookPoint, float speed);

    // Moving.

    /// Resumes the agent and sends it there; false if it refuses.
    bool headFor(Vec3 destination);
    /// Call after each `headFor`. Within `reach` of the destination it is true on every 11th call.
    bool reportArrival(float reach);
    /// Stops the agent, and switches it off if the character is dead or asleep. True while the character cannot act.
    bool haltIfHelpless(const LifeScript& life);

    // Patrolling.

    /// Makes the noise, if there is one, the patrol's destination and shows the question mark.
    void investigate(const Ref<Object>& noise, const Ref<Object>& head);
    /// Call on each arrival report. When the wait is over it ends the search for a noise, or picks the next point.
    void waitAtPatrolPoint(float walkSpeed);
    /// Turns a sentry who is back at his post the way he first looked. Call it in every step of the patrol.
    void faceAsPosted();
    /// The nearest "PatrolPoint" other than the present one and any underfoot.
    Ref<Object> GetNextPatrolPoint() const;
    /// A major noise makes the agent run. A minor one makes it walk, unless it has heard a major one before.
    void hear(int level, float walkSpeed, float runSpeed);

    // The alert.

    bool isBumpedByPlayer() const;
    /// Counts `attackedWait` down; true while the pursuit must still wait.
    bool isAlertDelayed();
    /// Call in every step of a pursuit. True when it is time to look for another target.
    bool shouldPickAgain(bool isTargetInView);
    void restartPickCountdown() { fieldOfViewResetCount = fieldOfViewResetWait; }
    /// Counts the sighting, in the family's counter and the mission's, if it is this agent's first of the player.
    bool countFirstSighting(int& familyCount);
    /// The same, whoever the target is.
    bool countFirstSightingOfAnyone(int& familyCount);
    /// Back to patrol, as far as the flags here go.
    void standDown();

    Eye eye;
    Ref<AI_StateMarksScript> ai_State;
    float targetDistance = 0;      ///< Of the last sight ray that found a target.
    StepTimer lookEnemyCount{20};  ///< Between two looks on patrol.
    int attackedWait = 10;         ///< Steps before the first pursuit. The alert mark is due when it is 1.
    bool isPlayerSeen = false;

private:
    static constexpr int arrivalPause = 10;
    static constexpr int fieldOfViewResetWait = 5;

    void layOutBeat();
    Ref<Object> pointAfterThisOne();

    Ref<Object> post;
    Vec3 switchedOffAt{0};
    std::size_t routeIndex = 0;
    int distanceChkWait = arrivalPause;
    int fieldOfViewResetCount = fieldOfViewResetWait;
};

}  // namespace zel
