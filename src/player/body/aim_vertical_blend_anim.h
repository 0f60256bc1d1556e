#pragma once

#include "player/body/clips.h"

namespace zel {

/// Limits the pistol's aiming pose to the upper body, over whatever the legs are playing.
class AimVerticalBlendAnim final : public Component {
public:
    static void describe(Type<AimVerticalBlendAnim>& type) {
        type.field("neck", &AimVerticalBlendAnim::neck).required();
    }

    Ref<Object> neck;

private:
    void onStart() override {
        constexpr int upperBodyLayer = 5;
        get<Animation>()->setLayer(clips::ANIM_GUN1IDLE, upperBodyLayer);
        get<Animation>()->addMask(clips::ANIM_GUN1IDLE, *neck);
    }
};

}  // namespace zel
