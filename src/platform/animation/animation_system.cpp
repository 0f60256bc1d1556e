#include "platform/animation/animation_system.h"

namespace zel {

void AnimationSystem::onAdvance() {
    // Events may switch animations on and off, so walk a copy.
    for (const Ref<Animated>& animated : std::vector(live)) {
        if (animated && animated->isLive()) animated->advance(time::delta());
    }
}

void addAnimationSystem(Run& run) {
    run.system<AnimationSystem>();
}

}  // namespace zel
