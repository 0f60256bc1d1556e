#pragma once

#include "platform/touch.h"
#include "player/body/rpg_charachter_script.h"

namespace zel {

/// On "_GAME_STATE": hands the on-screen controls to the played body, and carries the camera that follows it.
/// Distance, pitch and field of view each blend from a close to a far setting by the zoom.
class RpgCharacterControlScript final : public Component {
public:
    static void describe(Type<RpgCharacterControlScript>& type);

    static constexpr int STICK_WALK = 0;
    static constexpr int ZONE_SCREEN = 0;
    static constexpr int ZONE_FIRE = 1;
    static constexpr int ZONE_MELEE = 2;
    static constexpr int ZONE_ZOOM = 3;   ///< The crouch button.
    static constexpr int ZONE_SNEAK = 4;  ///< Shown while crouched, never read.
    static constexpr int ZONE_EVADE = 5;

    // Degrees for each centimetre of drag.
    static constexpr float viewDragRate = 40;
    static inline const Vec2 aimDragRate{10, 13};

    Ref<Camera> cam;
    Ref<TouchController> ctrl;
    /// What the camera keeps out of: scenery, and the volumes of what it should not film from inside.
    LayerMask ignoreLayers = maskOf(layers::scenery) | maskOf(layers::cameraVolumes);
    bool showDebugTrail = true;
    float startCamHeight = 3;
    float camZoom = 0.5f;
    float camSmoothingTime = 0.2f;
    float camCloseBank = 40;  ///< Looking up and down changes this end of the pitch only.
    float camFarBank = 60;
    float camCloseFov = 40;
    float camFarFov = 60;
    float camCloseDist = 4;  ///< Obstacles and aiming pull this in; the controls ease it out again.
    float camFarDist = 10;
    Vec3 shoulderOffset{0};  ///< Where the camera goes while aiming, from the pivot and in its own axes.

    Ref<Renderer> hudCrosshair;
    float camOrbitalAngle = 0;
    float camZoomForDisplay = 0;
    float vrAngle = 0;   ///< The pitch that aiming asks for.
    float vrAngle2 = 0;  ///< The pitch that dragging the view asks for.

    void hideControls();
    void showControls();
    void hideCrosshair();
    /// By so many degrees to the right and down.
    void panAim(Vec2 turn);

    // control_camera.cpp

    void PlaceCamera();
    /// The right stick, while the shoulder button aims.
    void ShootingCamera(Vec2 lookVector);
    void LookingCamera(Vec2 lookDirection, float walkStickThreshold);
    void panView(Vec2 turn);
    void easeCameraOut();
    void easeCameraIntoAim();

private:
    static constexpr float lookPitchLimit = 30;

    void onStart() override;
    void onFrame() override;

    static RpgCharachterScript& body();
    void touchStep();
    void readZones();
    void dragView(Vec2 drag);
    void turnAim(Vec2 turn);
    void drawZones(bool drawn);

    void zoomAndFollow();
    void PlayerDeadCamera();
    void EndGameCamera();
    void smoothZoom();
    void pullInBeforeObstacles();
    std::optional<float> nearestObstacle();
    Vec3 followPosition(Quat view);
    /// Pressed close to the player, the camera rises to look over his head instead of at it.
    Vec3 liftedOverHead(Vec3 place) const;
    /// With no room even over the head, the camera passes the head and looks on from in front of the eyes, or, facing a
    /// wall, from above them.
    Vec3 clearOfEyes(Vec3 place) const;
    /// The player's own models, which fade as the camera comes close.
    void fadeBody(float alpha);
    /// How far the camera can go from the pivot along `arm` and stay clear of scenery.
    float freeLength(Vec3 pivot, Vec3 arm) const;
    void playOpeningMove(Vec3 destination);

    Ref<Line> targetTrail;
    bool isStarting = true;  ///< No input is read during the camera's opening move.
    float timer_startCam = 0;
    float camZoomVel = 0;
    float camDist = 0;
    float camDistVeldamp = 0;
    float shoulderShare = 0;  ///< How far into the aiming position the camera is, 0..1.
    float armLength = 0;      ///< From the pivot to the camera, as shown.
    float bodyAlpha = 1;
    int lookPanCount = 7;  ///< Frames at the stick's rim before the aim turns faster.
};

}  // namespace zel
