#pragma once

#include "ai/common/patrol_agent.h"
#include "ai/soldier/sniper_poses.h"

namespace zel {

/// The allied sniper. She follows the player, shoots what she sees, and goes down for good when badly hurt.
class AI_AliceScript final : public PatrolAgent {
public:
    static void describe(Type<AI_AliceScript>& type);

    int aimingPanSpeed = 4;
    int shootInterval = 20;  ///< Steps before she takes aim, and before each shot.
    bool isDying = false;
    bool senseSounds = false;
    float runSpeed = 4;
    float walkSpeed = 1;
    Ref<Object> lookPoint;  ///< Both eye and muzzle.
    Ref<Object> spine2Transform;
    Ref<Particles> muzzleFlash;
    Ref<Object> meleeHitEffectPrefab, bloodHitEffectPrefab, metalHitEffect;

private:
    using Stance = SniperPoses::Stance;

    void onStart() override;
    void onStep() override;
    void onFrame() override;

    void SoundSenseMsg(int allertLevel);
    void patrol();
    bool GoToTarget(const Ref<Object>& point);
    void showMovement();
    void Stop();
    void ResetAIPlayer();
    void QueResetAIPlayer() { resetTimer = 0; }
    void runQueuedReset();

    void HitAnim();
    void StrongHitAnim();
    void DeadAnim(float speed) { poses.die(speed); }
    void DyingIdleAnim() { poses.stayDown(); }
    void ignore() {}

    // alice_combat.cpp
    bool isTargetOnSight(const Object& target);
    bool isOnFieldOfView(const Object& target);
    Ref<Object> FindClosestTarget() const;
    Ref<Object> FindClosestVisibleTarget();
    void lookForEnemies();
    void pursue();
    void engage();
    void keepUpWithLeader();
    bool IsAttackingAnim() const;
    bool MeleeAttack();
    void MeleeAttackAnimEvent();
    bool RangeAttack();
    /// Nothing if the target is too near or too far for a shot.
    std::optional<Stance> stanceForShot() const;
    void aimUpperBody();
    void turnToTarget();
    void deliverShot();
    void fire(float damage);

    Ref<LifeScript> life;
    SniperPoses poses;
    bool hasLeader = false;
    bool isOnPursuit = false;
    bool isReadyToAttack = true;
    bool attackSwitch = false;  ///< The present shot's clip has fired.
    StepTimer gunShootPauseCount;
    Vec3 lookAtLerp{0};
    Vec3 lookAtLerpValue{0};
    float resetTimer = 10;  ///< Seconds since a reset was queued.
    float timer_updateClosestTarget = 0;
};

}  // namespace zel
