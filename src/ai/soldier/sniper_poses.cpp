/*
 * Turns wishes such as walking, aiming or falling into clips. Most poses fade into one clip and
 * queue a looping one to hold afterwards. No separate state is kept: the clip now playing is the
 * state, and both the questions and the next pose are answered from it. Changing what is queued
 * therefore also changes what the sniper believes she is doing.
 */
#include "ai/soldier/sniper_poses.h"

namespace zel {

namespace {

constexpr std::string_view ANIM_WALK = "Walk";
constexpr std::string_view ANIM_RUN = "Run";
constexpr std::string_view ANIM_ATTACKMELEE = "MeleeAttack";
constexpr std::string_view ANIM_ATTACKSHOOTC = "CrouchShoot";
constexpr std::string_view ANIM_ATTACKSHOOTS = "StandShoot";
constexpr std::string_view ANIM_CROUCH_AIM = "CrouchAim";
constexpr std::string_view ANIM_CROUCH_IDLE = "CrouchIdle";
constexpr std::string_view ANIM_CROUCH_UP = "CrouchUp";
constexpr std::string_view ANIM_IDLE_POSE = "IdlePose";
constexpr std::string_view ANIM_IDLE_STAND = "IdleStand";
constexpr std::string_view ANIM_STAND_AIM = "StandAim";
constexpr std::string_view ANIM_STAND_AIMIDLE = "StandAimIdle";
constexpr std::string_view ANIM_STANDAIM_HIT = "StandHit";
constexpr std::string_view ANIM_CROUCHAIM_HIT = "CrouchHit";
constexpr std::string_view ANIM_STANDIDLE_HIT = "IdleHit";
constexpr std::string_view ANIM_HITSTRONG = "IdleHitStrong";
constexpr std::string_view ANIM_DOWN = "HitDown";
constexpr std::string_view ANIM_DOWNIDLE = "DownIdle";
constexpr std::string_view ANIM_DEATH = "Death";

constexpr float unhurried = 0.5f;
constexpr float staggerSpeed = 0.8f;
// Multiplies the speed passed to run: 1.39 becomes about 2.22.
constexpr float runClipSpeed = 1.6f;
constexpr float quickFade = 0.1f;
constexpr float slowFade = 0.3f;
// A fraction of the clip, not seconds.
constexpr float triggerPulledAt = 0.1f;

std::string_view shotClip(SniperPoses::Stance stance) {
    return stance == SniperPoses::Stance::standing ? ANIM_ATTACKSHOOTS : ANIM_ATTACKSHOOTC;
}

}  // namespace

bool SniperPoses::isAtEase() const {
    // The pose that leads into this clip does not count yet.
    return animation->isPlaying(ANIM_IDLE_STAND);
}

bool SniperPoses::isAiming() const {
    // Counts both raising the rifle and holding it, standing or crouched.
    return isPlayingAny({ANIM_STAND_AIMIDLE, ANIM_CROUCH_IDLE, ANIM_STAND_AIM, ANIM_CROUCH_AIM});
}

bool SniperPoses::isShooting(Stance stance) const {
    return animation->isPlaying(shotClip(stance));
}

bool SniperPoses::hasPulledTrigger(Stance stance) const {
    return animation->normalizedTime(shotClip(stance)) > triggerPulledAt;
}

bool SniperPoses::isStriking() const {
    return animation->isPlaying(ANIM_ATTACKMELEE);
}

bool SniperPoses::isFlinching() const {
    return isPlayingAny({ANIM_CROUCHAIM_HIT, ANIM_HITSTRONG, ANIM_STANDAIM_HIT, ANIM_STANDIDLE_HIT});
}

void SniperPoses::idle() const {
    // Already at rest or on the way there. Without this, repeated calls would keep starting the
    // pose over.
    if (isPlayingAny({ANIM_CROUCH_UP, ANIM_IDLE_POSE, ANIM_IDLE_STAND})) return;
    // From a crouch she has to get up first, and the rest pose waits until that is done.
    if (isPlayingAny({ANIM_CROUCH_IDLE, ANIM_ATTACKSHOOTC})) {
        start(ANIM_CROUCH_UP, WrapMode::once, unhurried, quickFade);
        queue(ANIM_IDLE_POSE, WrapMode::once, unhurried);
    } else {
        start(ANIM_IDLE_POSE, WrapMode::once, unhurried, slowFade);
    }
    queueIdle();
}

void SniperPoses::walk(float speed) const {
    start(ANIM_WALK, WrapMode::loop, speed, slowFade);
}

void SniperPoses::run(float speed) const {
    start(ANIM_RUN, WrapMode::loop, speed * runClipSpeed, slowFade);
}

void SniperPoses::advanceShot(Stance stance) const {
    const bool isStanding = stance == Stance::standing;
    // Lets her finish getting down, or a standing shot, before the crouched sequence goes on.
    if (!isStanding && isPlayingAny({ANIM_CROUCH_AIM, ANIM_ATTACKSHOOTS})) return;
    const Clip aimed = isStanding ? ANIM_STAND_AIMIDLE : ANIM_CROUCH_IDLE;
    // The first call finds no held aim and raises the rifle; a later one finds it and shoots.
    // Standing, that runs StandAim, StandAimIdle, StandShoot and back to StandAimIdle.
    if (animation->isPlaying(aimed)) {
        start(shotClip(stance), WrapMode::once, 1, quickFade);
    } else {
        start(isStanding ? ANIM_STAND_AIM : ANIM_CROUCH_AIM, WrapMode::once, unhurried, quickFade);
    }
    // This held aim is what the next call looks for. Without it she would raise the rifle again
    // and never fire.
    queue(aimed, WrapMode::loop);
}

void SniperPoses::strike() const {
    start(ANIM_ATTACKMELEE, WrapMode::once, 1, quickFade);
    queueIdle();
}

void SniperPoses::flinch() const {
    // A hit while aiming returns to the same held aim, so the next advanceShot can shoot without
    // raising the rifle again.
    for (const auto& [aimed, hit] :
         {std::pair{ANIM_CROUCH_IDLE, ANIM_CROUCHAIM_HIT}, {ANIM_STAND_AIMIDLE, ANIM_STANDAIM_HIT}}) {
        if (!animation->isPlaying(aimed)) continue;
        start(hit, WrapMode::once, 1, quickFade);
        return queue(aimed, WrapMode::loop);
    }
    // Outside a held aim the stagger ends in standing idle.
    start(ANIM_STANDIDLE_HIT, WrapMode::once, staggerSpeed, quickFade);
    queueIdle();
}

void SniperPoses::reel() const {
    // Ends in idle even if she was aiming, so the rifle has to be raised anew.
    start(ANIM_HITSTRONG, WrapMode::once, staggerSpeed, quickFade);
    queueIdle();
}

void SniperPoses::fall() const {
    start(ANIM_DOWN, WrapMode::once, 1, quickFade);
    // The lying loop is queued and not started, so that the fall plays out first.
    stayDown();
}

void SniperPoses::stayDown() const {
    queue(ANIM_DOWNIDLE, WrapMode::loop);
}

void SniperPoses::die(float speed) const {
    // A speed of 1 plays at half pace. No clip is queued after it, so death leads to no other
    // pose.
    start(ANIM_DEATH, WrapMode::once, speed * unhurried, slowFade);
}

bool SniperPoses::isPlayingAny(std::initializer_list<Clip> clips) const {
    return std::ranges::any_of(clips, [this](Clip clip) { return animation->isPlaying(clip); });
}

void SniperPoses::start(Clip clip, WrapMode mode, float speed, float fadeSeconds) const {
    // Mode and speed are set before the fade, so the clip does not begin with those of an earlier
    // use: IdlePose, for one, is reached both by fading and by queueing.
    animation->setWrapMode(clip, mode);
    animation->setSpeed(clip, speed);
    animation->crossFade(clip, fadeSeconds);
}

void SniperPoses::queue(Clip clip, WrapMode mode, float speed) const {
    // Does not cut off the present clip; this one waits for its turn.
    animation->setWrapMode(clip, mode);
    animation->setSpeed(clip, speed);
    animation->playQueued(clip);
}

void SniperPoses::queueIdle() const {
    // isAtEase turns true once this clip has its turn, not when it is queued.
    queue(ANIM_IDLE_STAND, WrapMode::loop, unhurried);
}

}  // namespace zel
