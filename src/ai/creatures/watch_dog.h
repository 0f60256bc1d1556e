#pragma once

#include "ai/creatures/swinging_creature.h"

namespace zel {

/// Bites hard and lightly in turn, barks as it runs, and lies down at a long stop.
class WatchDogAgentScript final : public SwingingCreature {
public:
    static void describe(Type<WatchDogAgentScript>& type);

    static inline int playerSeenCount = 0;

    WatchDogAgentScript();

    float attackDamageAdditional = 0;
    Sound barkSound;
    Sound attackSound;

    Ref<Object> dogTarget() const { return mainTarget; }

private:
    bool isInReach() const override;
    void onSwing() override;
    float damageOf(const Swing& swing) const override { return swing.damage + attackDamageAdditional; }

    void RunningAnim() override;
    void IdleAnim() override;
    void standStill() override;
    void StandUpAnim();
    void SitAnim();
    void changePosture(std::string_view move, std::string_view held);
    void SleepAnim() override;
    void StandAnim();
};

}  // namespace zel
