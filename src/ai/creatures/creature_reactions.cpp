/*
 * Binds the messages a creature receives to handlers that play the matching cue from its traits.
 * Flinches pass through shrugsOff, which may drop them, while DeadAnim goes straight to perform. A
 * subclass changes a reaction through its traits, through shrugsOff or perform, or by overriding
 * the handler.
 */
#include "ai/creatures/creature_agent.h"
#include "player/life/hit_messages.h"

namespace zel {

void CreatureAgent::describeReactions(Type<CreatureAgent>& type) {
    type.message(reactions::bullet, &CreatureAgent::BulletHitAnim);
    type.message(reactions::bulletStrong, &CreatureAgent::BulletHitStrongAnim);
    type.message(reactions::cannon, &CreatureAgent::CannonHitAnim);
    type.message(reactions::melee, &CreatureAgent::MeleeHitAnim);
    type.message(reactions::meleeStrong, &CreatureAgent::MeleeHitStrongAnim);
    type.message(reactions::emp, &CreatureAgent::EMPHitAnim);
    type.message(reactions::dead, &CreatureAgent::DeadAnim);
    type.message(reactions::sleep, &CreatureAgent::SleepAnim);
    type.message("MeleeAttackSound", &CreatureAgent::MeleeAttackSound);
    type.message("PlayerGotHit", &CreatureAgent::ignoreEvent);
}

void CreatureAgent::flinch(const Cue& cue, Force force) {
    if (!shrugsOff(force)) perform(cue);
}

void CreatureAgent::EMPHitAnim(float speed) {
    // Heavy, so a creature that resists only light force, like the knight in mid-swing, still
    // reacts. The speed in the message replaces the cue's own.
    flinch(traits.reactions.emp.atSpeed(speed), Force::heavy);
}

void CreatureAgent::DeadAnim(float speed) {
    perform(traits.reactions.dead.atSpeed(speed));
    say(dieSound);
}

void CreatureAgent::SleepAnim() {
    flinch(traits.reactions.sleep, Force::heavy);
}

}  // namespace zel
