#pragma once

#include "ai/common/triggers.h"
#include "ai/creatures/creature_agent.h"

namespace zel {

/// A creature that poses behind a wall until the player enters its trigger. Hits hurt it there, but do not wake it.
class Guardian : public CreatureAgent {
public:
    static void describe(Type<Guardian>& type);

    Ref<SeenTrigger> wakeTrigger;
    Ref<Object> protectiveWall;

    bool isPosing = true;
    bool isWakingUp = false;

protected:
    struct Dormancy {
        Cue pose, waking;
    };

    Guardian(const CreatureTraits& ownTraits, const Dormancy& ownDormancy, int& seenCount);

    void onStart() override;
    void onStep() override;
    void onLateFrame() override;
    /// In each step of the waking clip, and with 1 when it is over.
    virtual void whileWaking(float /*phase*/) {}
    void SleepAnim() override;
    /// Both guardians follow an attack with their idle clip.
    void startAttack(const Cue& cue);

    float rangeAttackWait_timer = 0;  ///< Seconds gathered towards the long attack, which then stays ready.

private:
    void WakeUpAnim() { perform(dormancy.waking); }
    void leavePose();

    const Dormancy& dormancy;
};

}  // namespace zel
