#pragma once

#include "platform/ui.h"

namespace zel {

/// Starts the scene's play-time clock. In a development build it also shows the frame rate: the frames drawn in real
/// time, which a slow machine keeps below the thirty that the game runs.
class ScreenFpsScript final : public Component {
public:
    static void describe(Type<ScreenFpsScript>& type);

    Ref<Text> fpsTextMesh;

private:
    static constexpr double updateInterval = 0.5;

    void onStart() override;
    void onFrame() override;

    std::optional<double> intervalStart;  ///< In real seconds, just after a frame was drawn.
    std::int64_t framesDrawnBefore = 0;
    std::int64_t framesDrawnSeen = 0;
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
