#pragma once

#include "platform/animation.h"

namespace zel {

/// The sniper's clips, and how one leads to the next.
class SniperPoses {
public:
    enum class Stance { standing, crouching };

    SniperPoses() = default;
    explicit SniperPoses(const Ref<Animation>& played) : animation(played) {}

    bool isAtEase() const;
    bool isAiming() const;
    bool isShooting(Stance stance) const;
    bool isShooting() const { return isShooting(Stance::standing) || isShooting(Stance::crouching); }
    /// Whether the shot's clip has come to where the gun goes off.
    bool hasPulledTrigger(Stance stance) const;
    bool isStriking() const;
    bool isFlinching() const;

    void idle() const;
    void walk(float speed) const;
    void run(float speed) const;
    /// Takes aim or, if she already has, shoots.
    void advanceShot(Stance stance) const;
    void strike() const;

    void flinch() const;
    void reel() const;
    void fall() const;
    void stayDown() const;
    void die(float speed) const;

private:
    using Clip = std::string_view;

    bool isPlayingAny(std::initializer_list<Clip> clips) const;
    void start(Clip clip, WrapMode mode, float speed, float fadeSeconds) const;
    void queue(Clip clip, WrapMode mode, float speed = 1) const;
    void queueIdle() const;

    Ref<Animation> animation;
};

}  // namespace zel
