#pragma once

#include "platform/scene.h"

namespace zel {

/// A tank that only moves its tracks.
class TankAiScript final : public Component {
public:
    static void describe(Type<TankAiScript>& type);

    Ref<Object> leftTrack, rightTrack;
    float tankSpeed = 3;
    float tankAcceleration = 2;
    bool isRunning = false;
    Ref<Object> lookPoint;
    bool showDebugTargetTrail = true;

private:
    void onStart() override;
    void onFrame() override;
    void SoundSenseMsg(int level);

    float trackSpeed = 0;
    bool isSoundDetected = false;
    int soundAllertLevel = 0;
};

// Markers that a vehicle may carry.
class VehicleAIDrive final : public Component {};
class VehicleNavMeshResize final : public Component {};

}  // namespace zel
