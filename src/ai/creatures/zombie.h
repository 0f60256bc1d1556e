#pragma once

#include "ai/creatures/swinging_creature.h"

namespace zel {

/// Slow to turn and fooled by camouflage, but nothing holds it back short of death or a stun.
class TZombieAgentScript final : public SwingingCreature {
public:
    static void describe(Type<TZombieAgentScript>& type);

    static inline int& playerSeenCount = tally.zombieSeenCount;
    /// The zombies' own: soldiers take no notice of it.
    static inline Vec3 targetLastKnownPosition{0};

    TZombieAgentScript();

    int aimingPanDelay = 4;  ///< How fast it turns to its target.
    Sound zombieIdle;
    Sound zombieGrowl;
    Sound zombieHit;
    Ref<Object> soundTagMeleeAttack;

private:
    void onStep() override;
    bool isOutOfAction() override;
    void onSpotted() override { cryAlert(); }
    void onAlertDue() override;
    void engage() override;

    bool isInReach() const override;
    void onSwing() override { say(zombieGrowl); }
    void MeleeAttackSound() override;

    void WalkingAnim(float slowdown) override;
    void IdleAnim() override;

    Vec3 targetLerpValue{0};  ///< The point that it faces.
};

}  // namespace zel
