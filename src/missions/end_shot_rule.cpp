/*
 * Waits for the boss to die, then slows time, hands the view to a second camera and flies its rig
 * to a point near him. A derived rule must set boss and call findCameras() before the first
 * judge(), which uses both unchecked.
 */
#include "missions/end_shot_rule.h"

#include "platform/audio.h"
#include "platform/tween.h"
#include "player/tags.h"

namespace zel {
namespace {

constexpr float slowMotionScale = 0.05f;
constexpr float slowMotionSeconds = 0.5f;  ///< Scaled: ten seconds for the player.
constexpr float flightSeconds = 5;

void switchCamera(Camera& camera, bool on) {
    camera.setEnabled(on);
    // The listener moves with the picture, so that sound is heard from the camera in use.
    camera.get<AudioListener>()->setEnabled(on);
}

}  // namespace

void EndShotRule::findCameras(std::string_view endCameraPath, std::string_view rigName, Vec3 viewpointFromBoss) {
    mainCamera = scene::find<Camera>("Main Camera");
    endCamera = scene::find<Camera>(endCameraPath);
    rig = scene::find(rigName);
    playerLife = scene::find<LifeScript>(mainPlayerName);
    viewpoint = viewpointFromBoss;
}

void EndShotRule::judge() {
    if (playerLife->isDead) return;
    lockDownIf(isHunted());
    if (!boss->isDead) return;
    // The time scale marks a shot in progress: it is 0.05 until SlowMotionReturn() restores 1.
    if (time::scale() == 1 && !isExtracted()) beginEndShot();
    if (boss) endCamera->object().lookAt(boss->position());
    declareWin();
}

void EndShotRule::beginEndShot() {
    time::setScale(slowMotionScale);
    SlowMotionReturn(slowMotionSeconds);

    // The rig starts from the main camera's view, so the switch itself does not show.
    rig->setPosition(mainCamera->position());
    rig->setRotation(mainCamera->object().rotation());
    endCamera->fieldOfView = mainCamera->fieldOfView;
    switchCamera(*mainCamera, false);
    switchCamera(*endCamera, true);

    missionMonitor->disableAllHUD();
    intenseMusic();
    // Ignoring the time scale, the flight takes five real seconds, half of the slow motion.
    tween::moveTo(*rig, Axes::of(boss->position() + viewpoint),
                  {.time = flightSeconds, .ease = Ease::easeInOutSine, .isLocal = true, .ignoreTimeScale = true});
}

void EndShotRule::SlowMotionReturn(float sec) {
    after(sec, [] { time::setScale(1); });
}

}  // namespace zel
