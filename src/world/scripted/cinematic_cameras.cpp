/*
 * Plays a timed scene with three cameras and lines of dialogue. PlayCinematic() starts it by
 * leaving only the pan camera on; from then on onLateFrame() advances the clock, followTimetable()
 * sets the line, the camera and the pan's goal for that moment, and the pan camera glides toward
 * the goal.
 */
#include "world/scripted/cinematic_cameras.h"

#include "world/parts.h"
#include "world/props/switches.h"

namespace zel {
namespace {

// Seconds into the scene.
constexpr float panUpAt = 1;
constexpr float daughterSpeaksAt = 6;
constexpr float kingAnswersAt = 10;
constexpr float silenceAt = 13;
constexpr float endsAt = 15;

constexpr Vec3 atHerFace{0.6f, 1.1f, 0.1f};
constexpr Vec3 drawnBack{1.7f, 1.1f, -4};
constexpr float glideRate = 0.5f;

}  // namespace

void CinematicCamerasKingAndPlayer::describe(Type<CinematicCamerasKingAndPlayer>& type) {
    using Self = CinematicCamerasKingAndPlayer;
    type.field("MainCamera", &Self::MainCamera);
    type.field("staticKingBackCam", &Self::staticKingBackCam).required();
    type.field("playerPanUpCam", &Self::playerPanUpCam).required();
    type.field("kingWakeUpCam", &Self::kingWakeUpCam).required();
    type.field("missionMonitor", &Self::missionMonitor);
    type.field("playerTransform", &Self::playerTransform).required();
    type.state("isCinematicPlaying", &Self::isCinematicPlaying);
}

void CinematicCamerasKingAndPlayer::onCreate() {
    for (const auto& camera : {staticKingBackCam, playerPanUpCam, kingWakeUpCam}) camera->setEnabled(false);
}

void CinematicCamerasKingAndPlayer::onStart() {
    if (!MainCamera) MainCamera = Camera::main();
    if (!missionMonitor) missionMonitor = scene::find<MissionMonitor>("MissionMonitor");
    // Puts the pan camera at its first goal, so it stays put until a new goal is set at one
    // second.
    playerPanUpCam->object().setLocalPosition(panUpLerpValue);
}

void CinematicCamerasKingAndPlayer::PlayCinematic() {
    isCinematicPlaying = true;
    playerPanUpCam->setEnabled(true);
    for (const auto& camera : {MainCamera, staticKingBackCam, kingWakeUpCam}) {
        if (camera) camera->setEnabled(false);
    }
}

void CinematicCamerasKingAndPlayer::onLateFrame() {
    if (!isCinematicPlaying) return;
    timer_panUp += time::delta();
    // CopyRotation would otherwise go on turning this object during the scene.
    switchFirst<CopyRotation>(object(), false);
    if (timer_panUp < endsAt) followTimetable();
    Object& pan = playerPanUpCam->object();
    // Each frame covers a share of what is left, 1% for a frame of 0.02 seconds, so the camera
    // slows as it nears the goal. This goes on after endsAt.
    pan.setLocalPosition(lerp(pan.localPosition(), panUpLerpValue, glideRate * time::delta()));
}

void CinematicCamerasKingAndPlayer::followTimetable() {
    // The latest moment is tested first: at 11 seconds three of the tests would hold, and the
    // king's line must win.
    if (timer_panUp >= silenceAt) {
        missionMonitor->dialogString.clear();
    } else if (timer_panUp >= kingAnswersAt) {
        missionMonitor->dialogString = "Corvanne! ...is that you?";
        playerPanUpCam->setEnabled(false);
        staticKingBackCam->setEnabled(true);
    } else if (timer_panUp >= daughterSpeaksAt) {
        missionMonitor->dialogString = "Father!...";
        panUpLerpValue = drawnBack;
    } else if (timer_panUp >= panUpAt) {
        panUpLerpValue = atHerFace;
    }
}

}  // namespace zel
