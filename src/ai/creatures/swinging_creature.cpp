#include "ai/creatures/swinging_creature.h"

namespace zel {

void SwingingCreature::describe(Type<SwingingCreature>& type) {
    type.inherit<CreatureAgent>();
    type.state("melleeAttackPauseCount", &SwingingCreature::melleeAttackPauseCount);
}

bool SwingingCreature::AttackTarget() {
    if (!isInReach()) {
        restartCycle();
        return false;
    }
    if (melleeAttackPauseCount == 0) {
        attackSwitch = !attackSwitch;
        perform(presentSwing().cue);
        onSwing();
    }
    const Swing& swing = presentSwing();
    const int sinceBlow = -cycle.melleAttValue - melleeAttackPauseCount;
    if (sinceBlow == 0 && targetDistance <= swing.landsWithin.value_or(targetDistance)) {
        strike(swing.message, damageOf(swing));
        MeleeAttackSound();
    }
    if (sinceBlow >= cycle.recovery) {
        restartCycle();
    } else if (sinceBlow >= 0 && swing.pushes) {
        pushTarget();
    }
    --melleeAttackPauseCount;
    return true;
}

void SwingingCreature::restartCycle() {
    melleeAttackPauseCount = cycle.melleAttValue;
    stopTargetAgent();
}

}  // namespace zel
