#pragma once

#include "ai/creatures/creature_agent.h"

namespace zel {

struct Swing {
    Cue cue;
    std::string_view message;
    float damage;
    bool pushes = true;
    std::optional<float> landsWithin{};  ///< For a blow that falls short of the creature's reach.
};

/// A pause, a swing, its blow and a recovery, in steps; then the same with the other swing.
struct SwingCycle {
    int melleAttValue;  ///< The pause, and again the time from the swing to its blow.
    int recovery;       ///< A push lasts this long.
    Swing first, second;
};

/// A creature that fights by the count for as long as its target stays within reach.
class SwingingCreature : public CreatureAgent {
public:
    static void describe(Type<SwingingCreature>& type);

protected:
    SwingingCreature(const CreatureTraits& ownTraits, const SwingCycle& ownCycle, int& seenCount)
        : CreatureAgent(ownTraits, seenCount), cycle(ownCycle), melleeAttackPauseCount(ownCycle.melleAttValue) {}

    bool MelleeAttack() override { return AttackTarget(); }
    virtual bool isInReach() const = 0;
    virtual void onSwing() {}
    virtual float damageOf(const Swing& swing) const { return swing.damage; }

private:
    const Swing& presentSwing() const { return attackSwitch ? cycle.first : cycle.second; }
    bool AttackTarget();
    void restartCycle();

    const SwingCycle& cycle;
    int melleeAttackPauseCount;  ///< The swing is at 0.
};

}  // namespace zel
