/*
 * Runs a zombie through an animator's state machine instead of the clip player. perform turns a
 * cue's clip name into a trigger, and showPace feeds the speed that the machine blends by. The
 * other cue fields, such as speed, fade and follower, have no effect here.
 */
#include "ai/creatures/fat_zombie.h"

#include "player/life/hit_messages.h"

namespace zel {

namespace {

constexpr float reach = 2;

const Cue hit{.clip = "Hit1"};

// The gaits stay empty, since showPace and IdleAnim are overridden and ask for no clip. The sleep
// cue is empty too, which perform has to allow for.
const CreatureTraits fatZombieTraits{
    .sightRange = longSight,
    .canBeAlly = false,
    .marksAlert = false,
    .marksFirstSight = true,
    .arrivalReach = 1,
    .reactions = {.bullet = hit,
                  .bulletStrong = hit,
                  .cannon = hit,
                  .melee = hit,
                  .meleeStrong = hit,
                  .emp = hit,
                  .dead = {.clip = "Die"}},
};

const SwingCycle blows{
    .melleAttValue = 20,
    .recovery = 30,
    .first = {.cue = {.clip = "Attack2"}, .message = hits::cannon, .damage = 100},
    .second = {.cue = {.clip = "Attack1"}, .message = hits::meleeStrong, .damage = 50, .pushes = false},
};

}  // namespace

FatJoeZombieScript::FatJoeZombieScript() : SwingingCreature(fatZombieTraits, blows, playerSeenCount) {}

void FatJoeZombieScript::describe(Type<FatJoeZombieScript>& type) {
    type.inherit<SwingingCreature>();
    type.field("walkSpeed", &FatJoeZombieScript::walkSpeed);
    type.field("zombieIdle", &FatJoeZombieScript::zombieIdle);
    type.field("zombieGrowl", &FatJoeZombieScript::zombieGrowl);
    type.shared("playerSeenCount", playerSeenCount);
    type.message("OnDeal", &FatJoeZombieScript::ignoreEvent);
}

bool FatJoeZombieScript::isInReach() const {
    return targetDistance <= reach;
}

void FatJoeZombieScript::perform(const Cue& cue) {
    // An empty cue must leave before the speed is zeroed below, or a message without a trigger
    // would still halt the walking animation.
    if (cue.clip.empty()) return;
    const auto animator = get<Animator>();
    animator->setTrigger(cue.clip);
    // Only walking sets the speed, so without this it would run on the spot between blows and through a stun.
    animator->setFloat("Speed", 0);
}

// Passes the raw speed on, with no thresholds for running, walking or pastime. The growl is
// offered at each call and starts only when the source is idle.
void FatJoeZombieScript::showPace(float speed) {
    playIdleGrowl(zombieIdle);
    get<Animator>()->setFloat("Speed", speed);
}

}  // namespace zel
