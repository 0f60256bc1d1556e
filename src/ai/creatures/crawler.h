#pragma once

#include "ai/creatures/creature_agent.h"

namespace zel {

/// Bites twice from close by, and leaps at whoever keeps away for two seconds.
class Crawler1_AI final : public CreatureAgent {
public:
    static void describe(Type<Crawler1_AI>& type);

    static inline int playerSeenCount = 0;

    Crawler1_AI();

    bool isDrugged = false;
    Sound screamSound;
    Sound attackSound;
    Sound hitSound;
    Sound runningSound;

    void SleepWalkAnim(float slowdown);

private:
    void onLateFrame() override;

    bool MelleeAttack() override;
    bool bite();
    void leap();
    void MeleeAttack1Anim();
    void MeleeAttack2Anim();
    void startAttack(std::string_view clip, float speed);

    bool prepareToWalk(const Object& point) override;
    void RunningAnim() override;
    void WalkingAnim(float slowdown) override;
    void EMPHitAnim(float speed) override;
    void DeadAnim(float speed) override;
    void SleepAnim() override { SleepingAnim(); }
    void SleepingAnim();
    void ScreamSoundEvent() { say(screamSound); }

    float rangeAttackWait_timer = 0;
    float baseOffsetLerp = 0;  ///< The height that the body glides to.
};

}  // namespace zel
