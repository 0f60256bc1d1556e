#pragma once

#include "platform/animation.h"
#include "platform/run.h"

namespace zel {

/// Advances every live `Animation` and `Animator`, seen or not.
class AnimationSystem final : public System {
public:
    void add(Animated& animated) { live.emplace_back(animated); }
    void remove(Animated& animated) { std::erase(live, Ref<Animated>(animated)); }

    void onAdvance() override;

private:
    std::vector<Ref<Animated>> live;
};

}  // namespace zel
