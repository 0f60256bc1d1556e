#pragma once

#include "ai/creatures/guardian.h"

namespace zel {

/// Takes up his sword as he wakes, swings it within 2 m, and charges from 5 m or more.
class AI_KnightScript final : public Guardian {
public:
    static void describe(Type<AI_KnightScript>& type);

    static inline int playerSeenCount = 0;

    AI_KnightScript();

    Ref<Object> otherSword;  ///< Shown while he poses.
    Ref<Object> handSword;
    Sound attackShortSound;
    Sound attackLongSound;
    Sound hitSound;
    Sound walkSound;

private:
    void onStart() override;
    void onLateFrame() override;
    void whileWaking(float phase) override;
    void onFirstSight() override { ++tally.soldierSeenCount; }
    void paceFootsteps();

    bool MelleeAttack() override { return swing() || charge(); }
    bool swing();
    bool charge();
    void MeleeAttack1Anim();
    void MeleeAttack2Anim();
    void AnimEventPlayAttack1Sound() { say(attackShortSound); }

    bool prepareToWalk(const Object& point) override;
    bool shrugsOff(Force force) const override;
    void DeadAnim(float speed) override { perform(traits.reactions.dead.atSpeed(speed)); }
    void StandAnim() { perform(posing.waking); }

    static const Dormancy posing;

    float walk_timer = 1;
    bool isWalkSoundTriggered = false;
    bool isDeadSoundTriggered = false;
};

}  // namespace zel
