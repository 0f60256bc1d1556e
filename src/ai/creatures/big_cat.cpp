/*
 * Supplies the data and the few overrides that turn the swinging creature into a big cat. The
 * traits and the pair of swipes go to the base in the constructor, and the base then calls back
 * for reach, for sounds and for what to do while idle or standing.
 */
#include "ai/creatures/big_cat.h"

#include "player/life/hit_messages.h"

namespace zel {

namespace {

constexpr std::string_view ANIM_IDLE = "Big_Cat_Idle";
constexpr std::string_view ANIM_DAMAGE = "Big_Cat_Damage";

constexpr float reach = 1.2f;

const CreatureTraits bigCatTraits = [] {
    CreatureTraits traits = keenEyedTraits();
    traits.gaits = {.idle = ANIM_IDLE,
                    .walk = "Big_Cat_Walk",
                    .run = "Big_Cat_Run",
                    .runClipSpeed = 1.3f,
                    .pastime = "Big_Cat_Idle_Look",
                    .pastimeFromWait = 20};
    // The three cues share one clip and differ in pace and ending: at speed 0.3 the clip lasts
    // over three times as long as at 1, and the cower alone names idle as its follow-up.
    const Cue jerk{.clip = ANIM_DAMAGE, .speed = 1, .restarts = true};
    const Cue reel{.clip = ANIM_DAMAGE, .speed = 0.3f};
    const Cue cower{.clip = ANIM_DAMAGE, .speed = 0.3f, .restarts = true, .then = ANIM_IDLE, .thenLoops = true};
    traits.reactions = {.bullet = jerk,
                        .bulletStrong = reel,
                        .cannon = reel,
                        .melee = cower,
                        .meleeStrong = cower,
                        .emp = jerk,
                        .dead = {.clip = "Big_Cat_Die"},
                        .sleep = jerk};
    return traits;
}();

// The first swipe is the heavy one; a pair that lands in full carries 80 + 40 = 120 damage.
const SwingCycle swipes{
    .melleAttValue = 20,
    .recovery = 10,
    .first = {.cue = {.clip = "Big_Cat_Swipe01", .speed = 1, .fade = 0.3f}, .message = hits::meleeStrong, .damage = 80},
    .second = {.cue = {.clip = "Big_Cat_Swipe02", .fade = 0.3f}, .message = hits::melee, .damage = 40},
};

}  // namespace

BigCatAgentScript::BigCatAgentScript() : SwingingCreature(bigCatTraits, swipes, playerSeenCount) {
    // Set in the body because it is a base member, which already has its default of 1 by now.
    walkSpeed = 2;
}

void BigCatAgentScript::describe(Type<BigCatAgentScript>& type) {
    type.inherit<SwingingCreature>();
    type.field("grawlSound1", &BigCatAgentScript::grawlSound1);
    type.field("grawlSound2", &BigCatAgentScript::grawlSound2);
    type.field("attackSound", &BigCatAgentScript::attackSound);
    type.shared("playerSeenCount", playerSeenCount);
}

bool BigCatAgentScript::isInReach() const {
    return targetDistance < reach;
}

void BigCatAgentScript::onSwing() {
    placeMajorNoise();
    say(grawlSound1);
}

void BigCatAgentScript::IdleAnim() {
    SwingingCreature::IdleAnim();
    playIdleGrowl(grawlSound2);
}

void BigCatAgentScript::LookAnim() {
    // The base must be named here: standStill leads to LookAnim, so an unqualified call would
    // recurse without end.
    SwingingCreature::standStill();
    silence();
}

}  // namespace zel
