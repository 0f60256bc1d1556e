#pragma once

#include "platform/animation/clip_set.h"

namespace zel::animation {

/// The channels that a key of content stands for: two for "arm_*", each with the value as it is on that side.
KeyPose readChannels(const std::string& key, Vec3 value, const Data& usedAt);
KeyPose mirrored(const KeyPose& pose);

/// The named poses of a clip set.
class PoseBook {
public:
    /// Replaces an inherited pose of that name, for the inherited clips too.
    void define(const std::string& name, const Data& definition) { definitions[name] = definition; }

    /// Lays a pose as content writes it over `pose`. `previous` is what that word stands for.
    void apply(const Data& definition, KeyPose& pose, const KeyPose& previous = {});

private:
    const KeyPose& named(const std::string& name, const Data& usedAt);
    void applyNamed(const Data& reference, KeyPose& pose, const KeyPose& previous);

    std::map<std::string, Data> definitions;
    std::map<std::string, KeyPose> resolved{{"rest", {}}};
    std::vector<std::string> beingResolved;
};

}  // namespace zel::animation
