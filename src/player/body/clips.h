/*
 * Names the clips of the humanoid models and wraps an animation in a small player for starting and
 * chaining them. A chain begins with `playOnce` or one of the `fadeTo` calls, and `thenOnce` or
 * `thenLoop` follows. The order matters, because the starting calls overwrite the wrap mode that a
 * queued clip was given.
 */
#pragma once

#include "platform/animation.h"

/// The clips that every humanoid model carries.
namespace zel::clips {

// Clips are looked up by these strings, so they have to match the names in the models exactly.
constexpr std::string_view ANIM_IDLE = "Idle01";
constexpr std::string_view ANIM_WALK_F = "Move01_F";
constexpr std::string_view ANIM_RUN_F = "Move01_F_Fast";
// This one has no female twin: `EvadeRun` plays it for both sexes.
constexpr std::string_view ANIM_EVADE_F = "Dodge01_F_G";
constexpr std::string_view ANIM_BORED = "Bored01_G";

// `idleClip`, `walkClip` and `runClip` choose between these and the ones above by `isFemale`.
constexpr std::string_view ANIM_IDLE_GIRL = "Idle01_G";
constexpr std::string_view ANIM_WALK_F_GIRL = "Move01_F_G";
constexpr std::string_view ANIM_RUN_F_GIRL = "Move01_F_Fast_G";
constexpr std::string_view ANIM_BORED_GIRL = "Bored01_GH";

constexpr std::string_view ANIM_PLACEBOMB = "PlaceBomb";

constexpr std::string_view ANIM_ATTACK_P1 = "Attack011";
constexpr std::string_view ANIM_ATTACK_C1 = "Attack010";
constexpr std::string_view ANIM_ATTACK_C2 = "Attack01";
constexpr std::string_view ANIM_ATTACK_PUNCH = "PunchAnimNew";
constexpr std::string_view ANIM_ATTACKG3 = "Attack01_G";
constexpr std::string_view ANIM_KICK_GH = "Kick01_GH";

constexpr std::string_view ANIM_GUN1IDLE = "Fire_Idle01";
constexpr std::string_view ANIM_GUN1FIRE = "Fire01";
constexpr std::string_view ANIM_GUN1MOVE_F = "Fire_Move01_F";
// Fired by the magnum, while the other hand guns use `ANIM_GUN1FIRE`. Both settle into
// `ANIM_GUN1IDLE`.
constexpr std::string_view ANIM_GUN2FIRE = "Fire02";

constexpr std::string_view ANIM_GUN3IDLE = "Fire_Idle01_G";
constexpr std::string_view ANIM_GUN3FIRE = "Fire01_G";
// Serves as the walk with a shotgun, and for a male body with any gun in hand.
constexpr std::string_view ANIM_GUN3MOVE_F = "Fire_Move01_F_G";

constexpr std::string_view ANIM_ATTACKED_G1_L = "Attacked01";
constexpr std::string_view ANIM_ATTACKED_G1_H = "Attacked02";
// Shared by the lighter melee hit, the freeze and the EMP.
constexpr std::string_view ANIM_ATTACKED_G2_L = "Attacked01_G";
constexpr std::string_view ANIM_ATTACKED_G2_H = "Attacked02_G";

constexpr std::string_view ANIM_DOWN_IDLE = "Down01_F_Idle01";
constexpr std::string_view ANIM_THROWNDOWN_L = "Down01_F";
constexpr std::string_view ANIM_STANDUP = "Standup01";
constexpr std::string_view ANIM_ANGRY = "angry01_G";

// This is the crouched walk; a crouching body at rest loops `ANIM_CROUCH_IDLE`.
constexpr std::string_view ANIM_CROUCH = "CrouchNew";
constexpr std::string_view ANIM_CROUCH_IDLE = "CrouchIdleNew";

constexpr std::string_view ANIM_POINTING_IDLE = "PointingIdle";
constexpr std::string_view ANIM_HAPPY = "Happy01_G";
// Death plays this for a male body, and sleep plays it for either sex.
constexpr std::string_view ANIM_DIE_G1 = "Die01";
constexpr std::string_view ANIM_DIE_G2 = "Die01_G";

}  // namespace zel::clips

namespace zel {

/// The few ways in which a body starts its clips. On a body without an animation they all do nothing.
class ClipPlayer {
public:
    using Clip = std::string_view;
    // In seconds. The `then` calls default to 0 instead, a hard cut, so a smooth hand-over has to
    // ask for this.
    static constexpr float usualFade = 0.3f;

    ClipPlayer() = default;
    explicit ClipPlayer(const Ref<Animation>& played) : animation(played) {}

    explicit operator bool() const { return static_cast<bool>(animation); }
    bool isPlaying() const { return animation && animation->isPlaying(); }
    bool isPlaying(Clip clip) const { return animation && animation->isPlaying(clip); }
    bool isPlayingAny(std::initializer_list<Clip> list) const;
    // Without an animation the length is 0, so a caller must not divide by it unchecked.
    float length(Clip clip) const { return animation ? animation->length(clip) : 0; }
    float normalizedTime(Clip clip) const { return animation ? animation->normalizedTime(clip) : 0; }

    void setSpeed(Clip clip, float speed) const;
    void setWrapMode(WrapMode mode) const;
    void stop() const;
    void play(Clip clip) const;
    /// With the wrap mode that the clip has.
    void fade(Clip clip, float seconds = usualFade) const;

    // These set the wrap mode of every clip, so whatever still plays or is queued follows suit.
    void fadeToLoop(Clip clip, float seconds = usualFade) const;
    void fadeToOnce(Clip clip, float seconds = usualFade) const;
    void playOnce(Clip clip, float speed = 1) const;

    // These follow what is playing.
    void thenOnce(Clip clip, float fadeSeconds = 0) const { queue(clip, WrapMode::once, fadeSeconds); }
    void thenLoop(Clip clip, float fadeSeconds = 0) const { queue(clip, WrapMode::loop, fadeSeconds); }

private:
    // A fade of 0 or less starts the clip without blending.
    void queue(Clip clip, WrapMode mode, float fadeSeconds) const;

    Ref<Animation> animation;
};

}  // namespace zel
