#pragma once

#include "platform/ui.h"

namespace zel {

/// Starts the scene's play-time clock. In a development build it also shows the frame rate.
class ScreenFpsScript final : public Component {
public:
    static void describe(Type<ScreenFpsScript>& type);

    Ref<Text> fpsTextMesh;

private:
    static constexpr float updateInterval = 0.5f;

    void onStart() override;
    void onFrame() override;

    float timeleft = updateInterval;
    float accum = 0;
    float frames = 0;
};

/// Asks for a lower resolution, once in a run.
class ScreenResolutionScript final : public Component {
public:
    static void describe(Type<ScreenResolutionScript>& type);

private:
    void onCreate() override;

    static inline bool runScreenresizeOnce = false;
};

/// Hides the system bars for the whole run.
class HideAndroidButtons final : public Component {
public:
    static void TurnImmersiveModeOn();
    static void TurnImmersiveModeOff();

private:
    void onCreate() override { object().keepAcrossScenes(); }
    void onStart() override { TurnImmersiveModeOn(); }
};

}  // namespace zel
