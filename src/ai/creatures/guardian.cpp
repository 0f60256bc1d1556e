/*
 * Holds a creature in its pose until the trigger fires, then wakes it and lets CreatureAgent take
 * over. onLateFrame notices the trigger and starts the waking clip, onStep follows that clip, and
 * leavePose ends both states and removes the wall. isPosing stays true while it wakes, so the
 * ordinary step does not run before the clip is over.
 */
#include "ai/creatures/guardian.h"

namespace zel {

// The dormancy is kept by reference and must outlive the creature; both guardians pass a static.
Guardian::Guardian(const CreatureTraits& ownTraits, const Dormancy& ownDormancy, int& seenCount)
    : CreatureAgent(ownTraits, seenCount), dormancy(ownDormancy) {
    runSpeed = 1;
}

void Guardian::describe(Type<Guardian>& type) {
    type.inherit<CreatureAgent>();
    type.field("wakeTrigger", &Guardian::wakeTrigger);
    type.field("protectiveWall", &Guardian::protectiveWall);
    type.state("isPosing", &Guardian::isPosing);
    type.state("isWakingUp", &Guardian::isWakingUp);
}

void Guardian::onStart() {
    CreatureAgent::onStart();
    perform(dormancy.pose);
}

void Guardian::onStep() {
    // Killed in its pose, it has to leave it, or CreatureAgent::onStep would not get to run for
    // the dead creature.
    if (isPosing && life->isDead) leavePose();
    if (isWakingUp) {
        const bool isOver = !clips.isPlaying(dormancy.waking.clip);
        // The closing 1 is passed even if the clip was cut short or a long step jumped its end, so
        // work tied to a late phase still gets done.
        whileWaking(isOver ? 1 : clips.normalizedTime(dormancy.waking.clip));
        if (isOver) leavePose();
    }
    if (!isPosing) CreatureAgent::onStep();
}

void Guardian::onLateFrame() {
    if (!wakeTrigger || !wakeTrigger->isTriggered) return;
    // Switched off and cleared before the check below, so a trigger that finds the creature dead
    // or awake is used up as well.
    wakeTrigger->EnableTrigger(false);
    wakeTrigger->isTriggered = false;
    if (life->isDead || !isPosing) return;
    WakeUpAnim();
    isWakingUp = true;
}

void Guardian::leavePose() {
    isPosing = isWakingUp = false;
    if (protectiveWall) protectiveWall->setActive(false);
}

void Guardian::SleepAnim() {
    // Sleep is shown with the death clip and its cry. The qualified call skips a subclass's
    // DeadAnim, such as the one that halves the speed.
    if (!shrugsOff(Force::heavy)) CreatureAgent::DeadAnim(1);
}

// Replaces the fade and follower of the cue but keeps its speed and thenLoops. Clearing
// attackSwitch arms the new clip's blow.
void Guardian::startAttack(const Cue& cue) {
    Cue followed = cue;
    followed.fade = 0.1f;
    followed.then = traits.gaits.idle;
    perform(followed);
    attackSwitch = false;
}

}  // namespace zel
