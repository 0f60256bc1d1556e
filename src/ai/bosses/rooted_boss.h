#pragma once

#include "platform/physics.h"
#include "platform/step_timer.h"
#include "player/body/clips.h"

namespace zel {

/// A boss that fights from one spot, and knows of its target by the trigger volume on its own object.
class RootedBoss : public Component {
public:
    static void describe(Type<RootedBoss>& type) {
        type.field("aimingPanSpeed", &RootedBoss::aimingPanSpeed);
        type.state("targetObject", &RootedBoss::targetObject);
    }

    int aimingPanSpeed = 4;  ///< How fast it turns.

protected:
    /// Lets the first call through, and then one in every `interval` + 1.
    static StepTimer pauseOf(int interval) {
        StepTimer pause{interval};
        pause.setRemaining(0);
        return pause;
    }

    void turnToTarget() {
        const float share = time::delta() * static_cast<float>(aimingPanSpeed);
        targetLerpValue = lerp(targetLerpValue, targetObject->position(), share);
        object().lookAt(targetLerpValue);
    }

    ClipPlayer clips() const { return ClipPlayer(get<Animation>()); }

    Ref<Object> targetObject;
    Vec3 targetLerpValue{0};  ///< The point that it faces.
};

}  // namespace zel
