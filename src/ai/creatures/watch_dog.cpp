#include "ai/creatures/watch_dog.h"

#include "player/life/hit_messages.h"

namespace zel {

namespace {

constexpr std::string_view ANIM_IDLE = "idle2";
constexpr std::string_view ANIM_IDLE_SIT = "idle";
constexpr std::string_view ANIM_LIEDOWN = "lie down";
constexpr std::string_view ANIM_GETUP = "get up";
constexpr std::string_view ANIM_ATTACK_IDLE = "fight idle";
constexpr std::string_view ANIM_DEATH = "death";

constexpr float reach = 0.8f;  ///< At scale 1.
constexpr int getsUpFromWait = 70;
constexpr float barkDelay = 1;

const CreatureTraits dogTraits{
    .arrivalReach = 1,
    .gaits = {.idle = ANIM_IDLE,
              .walk = "walk",
              .run = "run",
              .runClipSpeed = 0.8f,
              .pastime = ANIM_IDLE_SIT,
              .pastimeFromWait = 200},
    .reactions = usualReactions("hit", "hit long", ANIM_IDLE, ANIM_DEATH),
};

const SwingCycle bites{
    .melleAttValue = 30,
    .recovery = 30,
    .first = {.cue = {.clip = "attack3", .fade = 0.1f}, .message = hits::meleeStrong, .damage = 70},
    .second = {.cue = {.clip = "attack2", .fade = 0.1f}, .message = hits::melee, .damage = 50, .pushes = false},
};

}  // namespace

WatchDogAgentScript::WatchDogAgentScript() : SwingingCreature(dogTraits, bites, playerSeenCount) {}

void WatchDogAgentScript::describe(Type<WatchDogAgentScript>& type) {
    type.inherit<SwingingCreature>();
    type.field("attackDamageAdditional", &WatchDogAgentScript::attackDamageAdditional);
    type.field("barkSound", &WatchDogAgentScript::barkSound);
    type.field("attackSound", &WatchDogAgentScript::attackSound);
    type.state("dogTarget", &WatchDogAgentScript::mainTarget);
    type.shared("playerSeenCount", playerSeenCount);
    type.message(reactions::stand, &WatchDogAgentScript::StandAnim);
}

bool WatchDogAgentScript::isInReach() const {
    return targetDistance <= reach * object().localScale().x;
}

void WatchDogAgentScript::onSwing() {
    placeMajorNoise();
    say(attackSound, attackSwitch ? 2 : 1);
}

void WatchDogAgentScript::RunningAnim() {
    if (clips.isPlaying(traits.gaits.run)) return;
    SwingingCreature::RunningAnim();
    after(barkDelay, [this] {
        if (life->isAwakeAndAlive()) say(barkSound, 2);
    });
}

void WatchDogAgentScript::IdleAnim() {
    clips.fadeToLoop(targetPlayer ? ANIM_ATTACK_IDLE : ANIM_IDLE);
}

void WatchDogAgentScript::standStill() {
    patrolWaitCount <= getsUpFromWait ? StandUpAnim() : SitAnim();
}

void WatchDogAgentScript::StandUpAnim() {
    changePosture(ANIM_GETUP, ANIM_IDLE);
}

void WatchDogAgentScript::SitAnim() {
    changePosture(ANIM_LIEDOWN, ANIM_IDLE_SIT);
}

void WatchDogAgentScript::changePosture(std::string_view move, std::string_view held) {
    if (clips.isPlayingAny({move, held})) return;
    perform({.clip = move, .fade = ClipPlayer::usualFade, .then = held, .thenLoops = true});
    silence();
}

void WatchDogAgentScript::SleepAnim() {
    DeadAnim(1);
}

void WatchDogAgentScript::StandAnim() {
    perform({.clip = ANIM_GETUP, .then = ANIM_IDLE});
}

}  // namespace zel
