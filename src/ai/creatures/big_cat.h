#pragma once

#include "ai/creatures/swinging_creature.h"

namespace zel {

/// Prowls at a jog, and swipes so loudly that others come.
class BigCatAgentScript final : public SwingingCreature {
public:
    static void describe(Type<BigCatAgentScript>& type);

    static inline int& playerSeenCount = tally.bigCatSeenCount;

    BigCatAgentScript();

    Sound grawlSound1;  ///< With a swipe.
    Sound grawlSound2;  ///< While idle.
    Sound attackSound;

private:
    bool isInReach() const override;
    void onSwing() override;
    void MeleeAttackSound() override { say(attackSound); }

    void IdleAnim() override;
    void standStill() override { LookAnim(); }
    void LookAnim();
};

}  // namespace zel
