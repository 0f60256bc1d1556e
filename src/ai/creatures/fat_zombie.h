#pragma once

#include "ai/creatures/swinging_creature.h"

namespace zel {

/// A heavy hitter, animated by a state machine: its cues name triggers instead of clips.
class FatJoeZombieScript final : public SwingingCreature {
public:
    static void describe(Type<FatJoeZombieScript>& type);

    static inline int& playerSeenCount = tally.fatZombieSeenCount;

    FatJoeZombieScript();

    Sound zombieIdle;
    Sound zombieGrowl;

private:
    bool isInReach() const override;
    void onSwing() override { say(zombieGrowl); }

    void perform(const Cue& cue) override;
    void showPace(float speed) override;
    void IdleAnim() override { playIdleGrowl(zombieIdle); }
};

}  // namespace zel
