#pragma once

#include "ai/creatures/swinging_creature.h"

namespace zel {

/// Fences within reach. Farther off he holds a pose for two seconds, then dashes in and cuts.
class SamuraiAgentScript final : public SwingingCreature {
public:
    static void describe(Type<SamuraiAgentScript>& type);

    static inline int playerSeenCount = 0;
    /// The samurai's own: soldiers take no notice of it.
    static inline Ref<Object> targetLastKnownPosition;

    SamuraiAgentScript();

private:
    void engage() override;
    bool isInReach() const override;
    void SlideAttack();
    void dash();

    void showPace(float speed) override;
    void IdleAnim() override;
    void standStill() override { LookAnim(); }
    void LookAnim();
    void DeadAnim(float speed) override;

    bool isSlideAttacking = false;    ///< Posing or dashing, which holds the movement clips back.
    bool slideAttackTrigger = false;  ///< The pose is over.
};

}  // namespace zel
