#pragma once

#include "ai/common/patrol_agent.h"

namespace zel {

class RpgCharachterScript;

/// The brain of every soldier, civilian and ally. It walks a navigation agent and tells the humanoid body what to show
/// and when to fire. One tagged "Player" is an ally.
class AgentNavMeshScript final : public PatrolAgent {
public:
    static void describe(Type<AgentNavMeshScript>& type);

    static inline int& playerSeenCount = tally.soldierSeenCount;
    static inline int& civilianSeenCount = tally.civilianSeenCount;

    AgentNavMeshScript() { visibilityDistance = 8; }

    int aimingPanSpeed = 4;
    int shootInterval = 20;  ///< Steps.
    bool isHiding = false;   ///< Never chases, and runs to a "HidePoint" after seeing the player.
    bool ignoreIsAttacked = false;
    bool ignoreMinorAllert = false;
    bool ignoreMajorAllert = false;
    bool gotoSoundSense = true;
    bool navigateDoors = false;
    Ref<Object> meleeHitEffectPrefab;

    Ref<LifeScript> agentLife;

    void setCurrentPatrolPoint(const Ref<Object>& point) { patrolPoint = point; }
    void SetTarget(const Ref<Object>& target);
    static Vec3 getAdjustedYTargetPos(const Object& target);

    /// Turns to the other and points at him, unless on alert.
    void PointIdleAnim(const Object& other);
    void PointIdleStop();

private:
    void onCreate() override;
    void onStart() override;
    void onStep() override;
    void onFrame() override;

    bool isAlly() const { return targetTagName == tags::body; }
    Ref<Object> head() const;
    void lieStill();
    void releaseTargetAgent();
    void Stop();
    void ResetAIPlayer();

    // soldier_patrol.cpp
    void SoundSenseMsg(int allertLevel);
    void patrol();
    void followNoise();
    Ref<Object> FindClosestSoundSenseFlagEnemies() const;
    Ref<Object> FindClosestSoundSenseFlagAllies() const;
    void lookForEnemies();
    void heedNeighbours();
    bool isWithinAlarm() const;
    bool isWaitingForPath() const { return navigateDoors && agent->isPathPending(); }
    bool GoToTarget(const Ref<Object>& point);
    float stoppingDistanceAt(const Object& point) const;
    void showMovement();

    // soldier_pursuit.cpp
    bool isTargetOnSight(const Object& target);
    bool isOnFieldOfView(const Object& target);
    bool isAhead(const Object& target) const;
    void pursue();
    void takeUpTarget();
    /// Whether the target that he ends up with is in sight.
    bool keepOrChangeTarget();
    void engage();
    void noteSighting();
    void keepInRange();
    void startHiding();
    void runToHidingPoint();
    Ref<Object> FindFurthesHidePoint() const;

    // soldier_attack.cpp
    void InitialTargetLerpValues();
    void turnAndAim();
    void updateClosestTarget();
    bool MelleeAttack();
    void landBlow();
    void ShootGun();
    Ref<Object> FindClosestTarget() const;
    Ref<Object> FindClosestVisibleTarget();

    Ref<RpgCharachterScript> playerRpgObject;
    float storedStoppingDistance = 1;

    bool isOnPursuit = false;
    Ref<Object> currentTargetPlayer;
    Ref<NavAgent> targetAgent;
    float timer_updateClosestTarget = 0;
    bool isHidingActive = false;
    Ref<Object> hidingPoint;

    // Where the body and the gun should point, and where they do; nothing before the first target.
    Vec3 lookAtLerp{0};
    Vec3 lookAtGunpointLerp{0};
    std::optional<Vec3> lookATLerpValue;
    std::optional<Vec3> lookAtGunpointLerpValue;
    StepTimer gunShootPauseCount;
    bool isMeleeAttack = false;
};

}  // namespace zel
