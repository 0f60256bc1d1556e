#pragma once

// Clips as content describes them, before they meet a skeleton.

#include <map>
#include <optional>
#include <set>

#include "platform/animation.h"

namespace zel::animation {

/// What a channel does to its bone, in the order of the suffixes in content.
enum class Property { turn, move, scale, aim, at, step, swivel };
constexpr int propertyCount = 7;

struct Channel {
    std::string bone;
    Property property = Property::turn;

    auto operator<=>(const Channel&) const = default;
};

using KeyPose = std::map<Channel, Vec3>;

/// How the motion arrives at a key.
enum class Easing { smooth, linear, in, out, jump };

inline auto enumNames(Easing) {
    return std::to_array<std::string_view>({"smooth", "linear", "in", "out", "jump"});
}

struct Key {
    float phase = 0;
    KeyPose pose;
    Easing easing = Easing::smooth;
};

/// A sine wave on top of the keys.
struct Sway {
    Channel channel;
    Vec3 amplitude{0};
    float cycles = 1;
    float phase = 0;
};

/// Feet that stand still on ground that passes at `speed`.
struct Gait {
    std::vector<std::pair<std::string, float>> feet;  ///< Each with the phase at which it lands.
    float speed = 1;
    float stance = 0.6f;  ///< The part of a pass that a foot spends on the ground.
    float lift = 0.1f;
    float tilt = 0;  ///< Degrees by which a foot rolls on to its toes before it leaves.
    float toe = 0;   ///< From ankle to toes: the lever by which that roll raises the ankle.
};

struct ClipEvent {
    float phase = 0;
    std::string message;
};

struct Clip {
    std::string name;
    float length = 1;
    WrapMode wrap = WrapMode::once;
    bool isPartial = false;
    bool isReversed = false;
    std::vector<Key> keys;  ///< In order, from phase 0 to phase 1.
    std::vector<Sway> sways;
    Gait gait;
    std::vector<ClipEvent> events;
};

/// A transition of an animator.
struct Rule {
    enum class Test { ended, isSet, isClear, above, below };

    std::vector<int> from;  ///< Empty for any state.
    int to = 0;
    Test test = Test::ended;
    std::string parameter;
    float threshold = 0;
    float fadeSeconds = 0;
};

struct Machine {
    std::optional<int> start;
    std::vector<int> finals;
    std::vector<Rule> rules;
};

struct ClipSet {
    std::string place;
    std::vector<Clip> clips;
    std::map<std::string, int, std::less<>> indexByName;
    std::set<std::string> bones;  ///< All that its clips name.
    Machine machine;
    /// Those in use, so that like bodies share their baked clips.
    mutable std::vector<std::weak_ptr<Rig>> rigs;

    std::optional<int> find(std::string_view name) const;
    std::vector<std::string> names() const;
};

}  // namespace zel::animation
