#pragma once

#include "missions/mission_rule.h"
#include "platform/render.h"

namespace zel {

/// Ends a chapter: when the boss dies, a second camera flies round him in slow motion and the mission is won.
class EndShotRule : public MissionRule {
protected:
    /// The rig is the object that flies: the end camera itself, or what it hangs on.
    void findCameras(std::string_view endCameraPath, std::string_view rigName, Vec3 viewpointFromBoss);

    Ref<LifeScript> boss;

private:
    void judge() final;
    void beginEndShot();
    void SlowMotionReturn(float sec);

    Ref<Camera> mainCamera;
    Ref<Camera> endCamera;
    Ref<Object> rig;
    Ref<LifeScript> playerLife;
    Vec3 viewpoint{0};
};

}  // namespace zel
