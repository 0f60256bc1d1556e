#pragma once

#include "platform/scene.h"

namespace zel {

/// How full a store is, never below 0. A store with no room is empty.
inline float fractionOf(float amount, float maximum) {
    return maximum > 0 ? std::max(amount / maximum, 0.0f) : 0;
}

/// The length of a HUD bar, which glides after the value that it shows.
struct GaugeBar {
    float shown = 1;

    /// Once a frame. An absent bar is skipped.
    void follow(const Ref<Object>& bar, float fraction) {
        shown = lerp(shown, fraction, time::delta() * 4);
        if (bar) bar->setLocalScale({shown, 1, 1});
    }
};

}  // namespace zel
