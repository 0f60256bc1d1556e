#pragma once

#include <set>

#include "platform/animation/clip_set.h"

namespace zel::animation {

/// Everything that the clip's keys, sways and gait act on.
std::set<Channel> channelsOf(const Clip& clip);

/// One channel of a clip through time.
class Curve {
public:
    Curve(const Clip& source, const Channel& channel);

    /// The value, and in w how far it is in force: keys that name the channel have 1, the others 0.
    Vec4 at(float phase) const;

private:
    Vec4 keyedAt(float phase) const;
    Vec4 slopeAt(std::size_t key) const;
    Vec4 gaitAt(float phase) const;

    const Clip& clip;
    Property property;
    std::vector<Vec4> values;
    std::vector<Vec4> slopes;
    std::vector<Sway> sways;
    std::optional<float> landing;  ///< Set for a foot of the gait.
};

}  // namespace zel::animation
