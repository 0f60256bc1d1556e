#pragma once

#include "ai/creatures/creature_agent.h"

namespace zel {

/// Chases and shouts, but never strikes. He runs while far from where he is going, alerted or not.
class AI_CommanderScript final : public CreatureAgent {
public:
    static void describe(Type<AI_CommanderScript>& type);

    static inline int playerSeenCount = 0;

    AI_CommanderScript();

    Sound screamSound;

private:
    bool prepareToWalk(const Object& point) override;
    void showPace(float speed) override;
    void RunningAnim() override;
    void WalkingAnim(float slowdown) override;
    void IdleAnim() override;
    void standStill() override { IdleActionAnim(); }
    void IdleActionAnim();
    /// False if the clip was playing already.
    bool changeTo(std::string_view clip, float speed, float fade) const;
    void BarkSound(float seconds);
};

}  // namespace zel
