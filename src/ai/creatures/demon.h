#pragma once

#include "ai/creatures/swinging_creature.h"

namespace zel {

/// Sees far, treads loudly, and does not flinch at bullets.
class DemonAgentScript final : public SwingingCreature {
public:
    static void describe(Type<DemonAgentScript>& type);

    static inline int& playerSeenCount = tally.demonSeenCount;

    DemonAgentScript();

    Sound growlSound;
    Sound attackSound;
    Sound meleeHit3;
    Ref<Object> metalHitEffectPrefab;  ///< For a blow on the armour suit.

private:
    bool isInReach() const override;
    void onSwing() override;
    void MeleeAttackSound() override { say(meleeHit3); }
    Ref<Object> hitEffect() const override;

    void RunningAnim() override;
    void WalkingAnim(float slowdown) override;
    void IdleAnim() override;
    void tread(float delay) const;
};

}  // namespace zel
