#pragma once

// Clips from `content/clips/`, played on the nodes below an object. docs/content/animation.md describes the format.

#include <optional>

#include "platform/scene.h"

namespace zel {

class Run;

enum class WrapMode { once, loop, pingPong, clampForever };

inline auto enumNames(WrapMode) {
    return std::to_array<std::string_view>({"once", "loop", "ping_pong", "clamp"});
}

namespace animation {

struct ClipSet;
struct Rule;
class Mixer;
class Rig;

/// The value of a `clips` field: the name of a clip set, or a set written in place.
struct Clips {
    std::shared_ptr<const ClipSet> set;

    static Clips fromContent(const Data& data);
};

}  // namespace animation

/// What the two ways of playing clips share. A clip's events are messages to the object.
/// While it is disabled or its object is inactive, its clips wait.
class Animated : public Component {
public:
    static void describe(Type<Animated>& type);

    Animated();
    ~Animated() override;

    bool has(std::string_view clip) const;
    std::vector<std::string> clipNames() const;
    bool isPlaying() const;
    /// From the call that starts the clip until it ends or has faded out.
    bool isPlaying(std::string_view clip) const;
    /// Seconds at speed 1.
    float length(std::string_view clip) const;
    /// Passes played so far: it goes beyond 1 in a loop, and is 0 for a clip that does not play.
    float normalizedTime(std::string_view clip) const;
    /// Stops everything and puts the nodes at once where the clip has them.
    void pose(std::string_view clip, float normalizedTime);

    /// Called by the platform once a frame.
    virtual void advance(float seconds);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    const animation::ClipSet& clipSet() const;
    animation::Mixer& mixer() const;
    /// The clip's index; logs a missing one, once.
    std::optional<int> find(std::string_view clip) const;

private:
    void bindNodes();

    animation::Clips clips;
    std::shared_ptr<animation::Rig> rig;
    mutable std::unique_ptr<animation::Mixer> ownMixer;
    mutable std::vector<std::string> missingClips;
};

/// Plays clips by name.
class Animation final : public Animated {
public:
    static void describe(Type<Animation>& type);

    /// Stops the other clips of its layer. A clip that is already playing is not rewound.
    void play(std::string_view clip);
    void crossFade(std::string_view clip, float seconds = 0.3f);
    /// A queued clip starts when the one before it in its layer has ended. Play, cross-fade and stop clear the queue.
    void playQueued(std::string_view clip);
    void crossFadeQueued(std::string_view clip, float seconds = 0.3f);
    void stop();
    void stop(std::string_view clip);

    /// Rewrites every clip's.
    void setWrapMode(WrapMode mode);
    void setWrapMode(std::string_view clip, WrapMode mode);
    void setSpeed(std::string_view clip, float speed);
    float speed(std::string_view clip) const;
    /// Higher layers override lower ones. Every clip begins in layer 0.
    void setLayer(std::string_view clip, int layer);
    /// Limits the clip to this node and those below it, and to any given before.
    void addMask(std::string_view clip, Object& node);

private:
    void onEnable() override;

    std::string firstClip;
};

/// A state machine of clips, driven by parameters. Switch it off with `setEnabled`.
class Animator final : public Animated {
public:
    static void describe(Type<Animator>& type);

    float speed = 1;

    /// Stays set until a rule uses it.
    void setTrigger(std::string_view parameter);
    void setBool(std::string_view parameter, bool value);
    void setFloat(std::string_view parameter, float value);

    void advance(float seconds) override;

private:
    struct Parameter {
        float value = 0;
        bool isTrigger = false;
    };

    bool holds(const animation::Rule& rule) const;
    void followRules();
    void enter(int clip, float fadeSeconds);

    std::map<std::string, Parameter, std::less<>> parameters;
    std::optional<int> current;
    std::string stateName;
};

void addAnimationSystem(Run& run);

}  // namespace zel
