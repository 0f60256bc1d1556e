#pragma once

#include "platform/audio.h"
#include "platform/physics.h"

namespace zel {

/// A flying saucer that glides over what it follows and lowers its beam. To a "PatrolPoint" it just flies.
class UFOmodule final : public Component {
public:
    static void describe(Type<UFOmodule>& type);

    Ref<Object> mainBeam;
    Ref<Object> followObject;
    Sound shipMainSound;
    Sound beamSound;

private:
    static inline const Vec3 beamScaleDefault{0.01f, -0.01f, 0.01f};

    void onLateFrame() override;
    void follow(const Object& followed);
    void PlayBeamSound();
    void EventAnimLightSound();

    Vec3 beamScale = beamScaleDefault;
    Vec3 followPosition{0};
    bool isBeamPlaying = false;
};

/// On the beam's volume: draws the followed object up, and hides it at the top.
class UFObeamScript final : public Component {
public:
    static void describe(Type<UFObeamScript>& type);

    Ref<UFOmodule> ufoMain;

private:
    void onTriggerEnter(const Collider& other) override;
    void onTriggerStay(const Collider& other) override;
    void onTriggerExit(const Collider& other) override;

    bool isFollowed(const Collider& other) const { return ufoMain->followObject.get() == &other.object(); }
};

}  // namespace zel
