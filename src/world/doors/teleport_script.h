#pragma once

#include "platform/audio.h"
#include "platform/render.h"
#include "platform/step_timer.h"

namespace zel {

/// A portal. It gathers the characters and props near its centre, holds them a moment, and sets them down at one of
/// its links.
class TeleportScript final : public Component {
public:
    static void describe(Type<TeleportScript>& type);

    Ref<Particles> activeEffect;
    Ref<Particles> teleportEffect;
    std::vector<Ref<TeleportScript>> teleportLinks;
    Sound soundEffectOut;
    Sound soundEffectIn;
    float teleportRadius = 1;
    bool isOneTimeOnly = false;
    bool isHideTeleportOnly = false;  ///< Deactivates what it gathers instead.
    int reEnableTimeSec = 0;

    bool isTeleporting = false;
    bool isTeleportingMainPlayer = false;
    bool isDestination = false;  ///< Someone has been sent here, and must not be sent on.

private:
    void onStart() override;
    void onStep() override;
    void onTriggerEnter(const Collider& other) override;
    void onTriggerExit(const Collider& other) override;

    void hold(Object& character);
    void GetCloseObjects();
    void TeleportObjects();
    void hideGathered();
    void carryGathered();
    void rearm();

    std::vector<Ref<Object>> objectToTeleport;
    std::vector<Ref<Object>> held;  ///< Everyone whom it has switched off, carried or not.
    StepTimer teleportCounter{40};
    StepTimer reEnableCounter;
    bool playerExited = false;  ///< Waiting to re-arm.
};

}  // namespace zel
