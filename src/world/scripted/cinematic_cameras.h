#pragma once

#include "platform/render.h"
#include "state/mission/mission_monitor.h"

namespace zel {

/// The last scene of the game: the king wakes and meets his daughter.
class CinematicCamerasKingAndPlayer final : public Component {
public:
    static void describe(Type<CinematicCamerasKingAndPlayer>& type);

    Ref<Camera> MainCamera;  ///< Found by its tag unless content names it.
    Ref<Camera> staticKingBackCam;
    Ref<Camera> playerPanUpCam;
    Ref<Camera> kingWakeUpCam;
    Ref<MissionMonitor> missionMonitor;  ///< Found by its name unless content names it.
    Ref<Object> playerTransform;         ///< Where the rule sets the player down.

    bool isCinematicPlaying = false;

    void PlayCinematic();
    void KingWakeUpCam() { kingWakeUpCam->setEnabled(true); }

private:
    void onCreate() override;
    void onStart() override;
    void onLateFrame() override;
    void followTimetable();

    float timer_panUp = 0;
    Vec3 panUpLerpValue{0.6f, 0.25f, 0.1f};  ///< Where the pan camera is heading, in its parent's space.
};

}  // namespace zel
