#pragma once

#include "platform/scene.h"

namespace zel {

enum class WrapMode { once, loop, pingPong, clampForever };

/// Plays named clips on the nodes below its object. A clip's events are messages to that object.
class Animation final : public Component {
public:
    static void describe(Type<Animation>& type);

    /// Stops the other clips of its layer. A clip that is already playing is not rewound.
    void play(std::string_view clip);
    void crossFade(std::string_view clip, float seconds = 0.3f);
    void playQueued(std::string_view clip);
    void crossFadeQueued(std::string_view clip, float seconds = 0.3f);
    void stop();
    void stop(std::string_view clip);

    bool has(std::string_view clip) const;
    bool isPlaying() const;
    bool isPlaying(std::string_view clip) const;

    /// Rewrites every clip's.
    void setWrapMode(WrapMode mode);
    void setWrapMode(std::string_view clip, WrapMode mode);
    void setSpeed(std::string_view clip, float speed);
    /// Seconds at speed 1.
    float length(std::string_view clip) const;
    /// Passes played so far: it goes beyond 1 in a loop.
    float normalizedTime(std::string_view clip) const;
};

/// A state machine of clips, driven by parameters.
class Animator final : public Component {
public:
    static void describe(Type<Animator>& type);

    float speed = 1;

    void setTrigger(std::string_view parameter);
    void setBool(std::string_view parameter, bool value);
    void setFloat(std::string_view parameter, float value);
};

}  // namespace zel
