/*
 * Turns yaw, pitch, zoom and close distance into a camera position behind the player, or over his
 * shoulder while he aims. Input and easing methods only change these numbers; PlaceCamera then
 * blends the close and far settings by the smoothed zoom, turns the camera and moves it. Position
 * comes from an arm that starts at a pivot above the player: followPosition eases its length,
 * freeLength cuts it at walls, and two last steps keep the view out of the head. The death and
 * end-of-game cameras use the same path with their own zoom and a slow circling.
 */
#include "player/controls/rpg_character_control_script.h"
#include "player/tags.h"
#include "state/game_data.h"

namespace zel {
namespace {

constexpr float easeRate = 4;
constexpr float restingCloseDist = 4;
// Not a real distance, as camDist goes to 0 while aiming. Falling below crosshairShownWithin is
// what lets turnAim stop blanking the marker.
constexpr float aimingCloseDist = -3.5f;
constexpr float narrowestView = 40;
constexpr float widestView = 60;
constexpr float nearClip = 0.01f;
constexpr float pivotHeight = 1.5f;
constexpr float suitPivotHeight = 1.7f;
constexpr float pitDepth = -1;

constexpr float feelerLength = 4;
constexpr float obstacleMargin = 2.3f;
constexpr float wallClearance = 0.2f;
constexpr float shortestArm = 0.7f;  ///< Nothing but a wall brings the camera nearer than this.
constexpr float crampedArm = 2.6f;
constexpr float highestLift = 0.55f;
/// The camera never comes nearer the eyes than this, where it would show the inside of the head.
constexpr float eyesClearance = 0.4f;
/// Nearer the eyes than this the body fades, so that it does not fill the view. Aiming over the shoulder keeps further
/// off than this, so that the body stays whole there.
constexpr float bodySize = 1.2f;
/// Within this the head would fill much of the view, even faint, so it is gone.
constexpr float bodyGoneWithin = 0.7f;

constexpr float swingInAt = 1;
constexpr float openingSeconds = 1.3f;
constexpr float circlingStep = 0.05f;  ///< Degrees a frame, once the mission is over.

constexpr float stickRim = 0.95f;
constexpr int framesBeforeFastPan = 10;
constexpr float fastPanFactor = 4;
constexpr float lookStickRate = 4;

// No hit, a trigger or something tagged as a head lets the view through.
bool blocksView(const std::optional<RayHit>& hit) {
    return hit && !hit->collider->isTrigger() && hit->object().tag() != tags::head;
}

}  // namespace

void RpgCharacterControlScript::easeCameraOut() {
    camCloseDist = lerp(camCloseDist, restingCloseDist, time::delta() * easeRate);
}

void RpgCharacterControlScript::easeCameraIntoAim() {
    camCloseDist = lerp(camCloseDist, aimingCloseDist, time::delta() * easeRate);
    // Pitch closes in on the aim faster than distance does, at 13 against 4.
    camCloseBank = lerp(camCloseBank, vrAngle, time::delta() * 13);
}

void RpgCharacterControlScript::smoothZoom() {
    // The target is clamped first, so the damped value never chases a zoom outside 0..1.
    // camZoomVel carries the speed from frame to frame.
    camZoom = clamp01(camZoom);
    camZoomForDisplay = smoothDamp(camZoomForDisplay, camZoom, camZoomVel, camSmoothingTime, time::delta());
}

void RpgCharacterControlScript::zoomAndFollow() {
    smoothZoom();
    if (body().position().y < pitDepth) camZoom = 0;
    if (body().isManualAiming) {
        easeCameraIntoAim();
    } else {
        // Outside aiming the aim pitch copies the view pitch, so that aiming starts from where the
        // camera already looks.
        vrAngle = camCloseBank;
    }
    PlaceCamera();
}

void RpgCharacterControlScript::ShootingCamera(Vec2 lookVector) {
    if (GameDataScript::isEndGame || body().isMoving) return;
    const float tilt = clamp01(length(lookVector));
    // The vector is scaled by its own tilt, for fine control near the centre: half tilt gives 0.5
    // * 0.5 / 3 = 0.083 degrees a call, full tilt 0.33.
    Vec2 turn = lookVector * tilt / 3.0f;
    if (tilt < stickRim) {
        // Leaving the rim refills the count, so the fast turn needs ten unbroken calls at the rim
        // before it. The eleventh turns 0.33 * 4 = 1.33 degrees.
        lookPanCount = framesBeforeFastPan;
    } else if (lookPanCount > 0) {
        --lookPanCount;
    } else {
        turn *= fastPanFactor;
    }
    turnAim(turn);
}

void RpgCharacterControlScript::LookingCamera(Vec2 lookDirection, float walkStickThreshold) {
    const float tilt = clamp01(length(lookDirection));
    if (GameDataScript::isEndGame || tilt <= walkStickThreshold) return;
    panView(lookDirection * tilt * lookStickRate);
}

void RpgCharacterControlScript::panView(Vec2 turn) {
    camOrbitalAngle += turn.x;
    // Both pitches are set together, so neither the view nor a following aim jumps back to an
    // older angle.
    camCloseBank = vrAngle = std::clamp(vrAngle + turn.y, -lookPitchLimit, lookPitchLimit);
}

void RpgCharacterControlScript::PlayerDeadCamera() {
    // Aiming must end first, or PlaceCamera would hold the camera at the shoulder and ignore the
    // zoom set here.
    body().isManualAiming = false;
    if (hudCrosshair) hudCrosshair->object().setActive(false);
    camZoom = lerp(camZoom, 0.4f, time::delta() / 10);
    camCloseBank = lerp(camCloseBank, 10, time::delta() * 10);
    smoothZoom();
    camOrbitalAngle -= circlingStep;
    PlaceCamera();
}

void RpgCharacterControlScript::EndGameCamera() {
    body().isManualAiming = false;
    camZoom = lerp(camZoom, 0.3f, time::delta() / 10);
    smoothZoom();
    camOrbitalAngle += circlingStep;
    PlaceCamera();
}

void RpgCharacterControlScript::PlaceCamera() {
    // Comes first because it changes camCloseDist and camCloseFov, which the blends below read.
    // Its rays use the rotation left by the previous placement.
    pullInBeforeObstacles();
    const bool isAiming = body().isManualAiming;
    const float easing = time::delta() * easeRate;
    // Aiming shrinks the distance behind while shoulderShare brings in the offset. Otherwise zoom
    // decides: close 4, far 10 and zoom 0.5 give 7.
    camDist = isAiming ? lerp(camDist, 0, easing) : lerp(camCloseDist, camFarDist, camZoomForDisplay);
    shoulderShare = lerp(shoulderShare, isAiming ? 1 : 0, easing * 2);

    Object& eye = cam->object();
    const Quat view = fromEuler({lerp(camCloseBank, camFarBank, camZoomForDisplay), camOrbitalAngle, 0});
    eye.setRotation(isAiming ? lerp(eye.rotation(), view, easing * 2) : view);
    cam->nearClip = nearClip;
    cam->fieldOfView = std::clamp(lerp(camCloseFov, camFarFov, camZoomForDisplay), narrowestView, widestView);

    // Needs the rotation set above, because clearOfEyes reads the camera's forward direction.
    const Vec3 destination = followPosition(view);
    if (isStarting) {
        playOpeningMove(destination);
    } else {
        eye.setPosition(destination);
    }
    const Vec3 eyes = body().headLookPoint->position();
    cam->keepsInSight = eyes;
    // Opaque from 1.2 outwards and gone at 0.7: an eye distance of 0.95 gives 0.25 / 0.5 = 0.5.
    fadeBody(clamp01((distance(eye.position(), eyes) - bodyGoneWithin) / (bodySize - bodyGoneWithin)));
}

void RpgCharacterControlScript::fadeBody(float alpha) {
    // The clamped ends repeat exactly, so models are searched and written only while the fade
    // changes. A model added in between gets the value at the next change.
    if (alpha == bodyAlpha) return;
    bodyAlpha = alpha;
    for (const Ref<Model>& model : body().object().getAllBelow<Model>()) model->setValue("_Alpha", alpha);
}

void RpgCharacterControlScript::pullInBeforeObstacles() {
    const std::optional<float> obstacle = nearestObstacle();
    if (obstacle && !body().isDead() && !GameDataScript::isEndGame) {
        // An obstacle at 3 asks for 3 - 2.3 = 0.7. Nearer ones ask for less, even below zero,
        // which followPosition limits with shortestArm. Only the close end moves, so at full zoom
        // this has no effect.
        camCloseDist =
            smoothDamp(camCloseDist, *obstacle - obstacleMargin, camDistVeldamp, camSmoothingTime, time::delta());
    } else {
        camCloseFov = lerp(camCloseFov, narrowestView, time::delta() * easeRate);
    }
}

std::optional<float> RpgCharacterControlScript::nearestObstacle() {
    if (body().isManualAiming) return std::nullopt;
    const Vec3 backwards = -cam->object().forward();
    const Vec3 origin = body().headLookPoint->position() + backwards * 0.3f;

    std::optional<float> nearest;
    for (const float side : {-0.3f, 0.3f}) {
        const auto hit = physics::raycast(origin, backwards + Vec3{side, -0.17f, 0}, {feelerLength, ignoreLayers});
        // Of the two rays the shorter hit counts, and the debug line shows that one.
        if (!blocksView(hit) || (nearest && *nearest <= hit->distance)) continue;
        nearest = hit->distance;
        if (!targetTrail) continue;
        targetTrail->from = origin;
        targetTrail->to = hit->point;
    }
    return nearest;
}

Vec3 RpgCharacterControlScript::followPosition(Quat view) {
    const Object& player = body().object();
    const Vec3 pivot = player.position() + axisUp * (player.layer() == layers::suit ? suitPivotHeight : pivotHeight);
    // The floor is dropped for aiming, where the distance behind has to reach 0 for the camera to
    // settle at the shoulder offset.
    const float behind = body().isManualAiming ? camDist : std::max(camDist, shortestArm);
    const Vec3 arm = view * (shoulderOffset * shoulderShare - axisForward * behind);

    // The pull-ins come in jumps, which the camera eases through; only a wall moves it at once.
    const bool isExact = isStarting || (body().isManualAiming && length(arm) < armLength);
    // Drawing in runs at twice the rate of moving out, so the camera clears an obstacle quickly
    // and returns gently.
    const float rate = length(arm) < armLength ? easeRate * 2 : easeRate;
    armLength = isExact ? length(arm) : lerp(armLength, length(arm), time::delta() * rate);
    // Walls cut the length after the easing, so the camera is not left behind one while it eases.
    // The cut length is stored, and the way back out starts from there. liftedOverHead reads it
    // too, so it must be set before the return.
    armLength = freeLength(pivot, normalized(arm) * armLength);
    return clearOfEyes(liftedOverHead(pivot + normalized(arm) * armLength));
}

Vec3 RpgCharacterControlScript::clearOfEyes(Vec3 place) const {
    const Vec3 eyes = body().headLookPoint->position();
    if (body().isManualAiming || distance(place, eyes) >= eyesClearance) return place;
    // In front of the eyes, looking on; or, with a wall at the face, over the head.
    const Vec3 ahead = cam->object().forward();
    // Both probes stop at walls and reach at most 0.4. Ahead wins a tie.
    const float roomAhead = freeLength(eyes, ahead * eyesClearance);
    const float roomAbove = freeLength(eyes, axisUp * eyesClearance);
    return eyes + (roomAhead >= roomAbove ? ahead * roomAhead : axisUp * roomAbove);
}

Vec3 RpgCharacterControlScript::liftedOverHead(Vec3 place) const {
    const float roomyArm = lerp(crampedArm, length(shoulderOffset), shoulderShare);
    // At equal or greater length nothing is lifted. This also keeps a roomyArm of 0 from reaching
    // the division below.
    if (armLength >= roomyArm) return place;
    // The shorter the arm, the higher the lift: 1.3 of 2.6 gives 0.55 * 0.5 = 0.275, less if a
    // ceiling is in the way.
    return place + axisUp * freeLength(place, axisUp * highestLift * (1 - armLength / roomyArm));
}

float RpgCharacterControlScript::freeLength(Vec3 pivot, Vec3 arm) const {
    float free = length(arm);
    // An arm of no length has no direction for lookRotation.
    if (free <= 0) return 0;
    // A bundle of rays, because a single one lets the camera graze along a wall and look into it.
    const Quat along = lookRotation(arm);
    for (const Vec3& corner : {Vec3{0}, axisRight, -axisRight, axisUp, -axisUp}) {
        // The rays end 0.2 beyond the arm, four of them also 0.2 to a side, so a wall just past
        // the end counts: for an arm of 3, a centre hit at 3.1 leaves 2.9.
        const Vec3 ray = arm + along * (corner + axisForward) * wallClearance;
        const auto hit = physics::raycast(pivot, ray, {length(ray), ignoreLayers});
        if (blocksView(hit)) free = std::min(free, std::max(hit->distance - wallClearance, 0.0f));
    }
    return free;
}

void RpgCharacterControlScript::playOpeningMove(Vec3 destination) {
    timer_startCam += time::delta();
    isStarting = timer_startCam < openingSeconds;
    // For the first second the camera heads for a point above the player, then swings towards its
    // normal place for the remaining 0.3 seconds.
    const Vec3 target = timer_startCam < swingInAt ? body().position() + axisUp * startCamHeight : destination;
    cam->object().setPosition(lerp(cam->position(), target, time::delta() * 10));
    // Written each frame of the move, so that normal control begins with a nearly level view.
    camCloseBank = 1;
}

}  // namespace zel
