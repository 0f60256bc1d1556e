#include "platform/animation/animation_system.h"

namespace zel {

void AnimationSystem::onAdvance() {
    // Events may switch animations on and off, so walk a copy.
    for (const Ref<Animated>& animated : std::vector(live)) {
        if (animated && animated->isLive()) animated->advance(time::delta());
    }
}

void animation::addTypes(Registry& types) {
    types.add<Animation>("Animation");
    types.add<Animator>("Animator");
}

}  // namespace zel
