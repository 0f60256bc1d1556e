/*
 * Turns touch input into turns of the view, aim and stance of the main player, then lets the
 * camera follow. Each frame touchStep passes input to the body, reads the zones and moves the
 * camera, in that order, so the picture shows this frame's input. With hardware keys on that step
 * is skipped, and the frame method itself places the camera only for death and the end of the
 * game. Dragging the view and aiming share the yaw camOrbitalAngle but keep separate pitches.
 */
#include "player/controls/rpg_character_control_script.h"

#include "player/controls/debug_trail.h"
#include "player/pad/key_controls.h"
#include "state/game_data.h"

namespace zel {
namespace {

// Pitch grows downwards, so the upper limit is the smaller number.
constexpr float highestAim = -80;
constexpr float lowestAim = 40;
constexpr float crosshairShownWithin = 1;
constexpr float fadeSeconds = 0.1f;
constexpr Color invisible{1, 1, 1, 0};

}  // namespace

void RpgCharacterControlScript::describe(Type<RpgCharacterControlScript>& type) {
    using Controls = RpgCharacterControlScript;
    type.field("cam", &Controls::cam);
    type.field("ctrl", &Controls::ctrl).required();
    type.field("ignoreLayers", &Controls::ignoreLayers);
    type.field("showDebugTrail", &Controls::showDebugTrail);
    type.field("startCamHeight", &Controls::startCamHeight);
    type.field("camZoom", &Controls::camZoom);
    type.field("camSmoothingTime", &Controls::camSmoothingTime);
    type.field("camCloseBank", &Controls::camCloseBank);
    type.field("camFarBank", &Controls::camFarBank);
    type.field("camCloseFov", &Controls::camCloseFov);
    type.field("camFarFov", &Controls::camFarFov);
    type.field("camCloseDist", &Controls::camCloseDist);
    type.field("camFarDist", &Controls::camFarDist);
    type.field("shoulderOffset", &Controls::shoulderOffset);
    type.state("camOrbitalAngle", &Controls::camOrbitalAngle);
    type.state("camDist", &Controls::camDist);
    type.state("vrAngle", &Controls::vrAngle);
    type.state("vrAngle2", &Controls::vrAngle2);
    type.state("isStarting", &Controls::isStarting);
    type.message("hideControls", &Controls::hideControls);
    type.message("showControls", &Controls::showControls);
}

// Looked up on every call, so a change of mainPlayer takes effect at once. It has to be set and
// carry this script, as nothing is checked here.
RpgCharachterScript& RpgCharacterControlScript::body() {
    return *GameDataScript::mainPlayer->get<RpgCharachterScript>();
}

void RpgCharacterControlScript::onStart() {
    if (!ctrl) log::error("Touch Controller is not assigned!");
    // A camera found by name replaces the assigned one; otherwise the field stays as it was.
    if (const auto mainCamera = scene::find<Camera>("Main Camera")) cam = mainCamera;
    cam->object().setPosition(body().position() + axisUp * startCamHeight);
    hudCrosshair = scene::find<Renderer>("/HUDCamera/hudCrosshair");
    hideCrosshair();
    // Starting at the target spares the first frames a zoom drift, and the body's yaw puts the
    // camera behind him.
    camZoomForDisplay = camZoom;
    camOrbitalAngle = body().object().eulerAngles().y;
    GameDataScript::isScreenControlsOff = KeyControls::isHardwareKeysEnabled;
    if (showDebugTrail) targetTrail = addDebugTrail(object());
}

void RpgCharacterControlScript::onFrame() {
    if (!KeyControls::isHardwareKeysEnabled && !body().isDead()) touchStep();
    if (body().playerLife->hasDied()) PlayerDeadCamera();
    if (GameDataScript::isEndGame) EndGameCamera();
}

void RpgCharacterControlScript::touchStep() {
    if (ctrl && !GameDataScript::isScreenControlsOff && !isStarting) {
        body().ControlByMouseKeyboard();
        body().ControlByTouch(*ctrl, *this);
        body().UpdateChara();
        readZones();
    }
    // Outside the input condition, so the camera follows during the opening move and with the
    // controls off. At the end of the game EndGameCamera places it instead.
    if (!GameDataScript::isEndGame) zoomAndFollow();
}

void RpgCharacterControlScript::readZones() {
    RpgCharachterScript& player = body();
    const TouchZone& view = ctrl->zone(ZONE_SCREEN);
    TouchZone& fire = ctrl->zone(ZONE_FIRE);

    // Fire and evade share a place, and take turns.
    fire.setEnabled(!player.isMoving);
    ctrl->zone(ZONE_EVADE).setEnabled(player.isMoving);

    // The view comes first in this chain. A press that isPressedByOne rejects turns nothing, yet
    // still holds back fire and crouch.
    if (view.isPressed()) {
        if (view.isPressedByOne()) dragView(view.drag());
    } else if (fire.isPressedByOne()) {
        // Runs on each frame of the press, even without movement, so holding fire is enough to
        // aim. A drag of 0.5 cm across turns 5 degrees.
        turnAim(fire.drag() * aimDragRate);
    } else if (fire.wasReleased()) {
        hideCrosshair();
    } else if (ctrl->zone(ZONE_ZOOM).wasPressed()) {
        player.isCrouching = !player.isCrouching;
    }
    // Follows the crouch toggle, so the zone matches the new stance in the same frame.
    ctrl->zone(ZONE_SNEAK).setEnabled(player.isCrouching);

    const bool isSteering = ctrl->stick(STICK_WALK).isPressed();
    // Placed after the fire branch so that walking or melee wins over an aim begun in this frame.
    if (isSteering || ctrl->zone(ZONE_MELEE).isPressed()) player.isManualAiming = false;
    if (isSteering) hideCrosshair();
}

void RpgCharacterControlScript::dragView(Vec2 drag) {
    body().isManualAiming = false;
    camOrbitalAngle += drag.x * viewDragRate;
    // vrAngle2 holds the wanted pitch and camCloseBank eases towards it, only while the drag
    // lasts. From 0, 1 cm asks for 40 degrees and is held to 30.
    vrAngle2 = std::clamp(vrAngle2 + drag.y * viewDragRate, -lookPitchLimit, lookPitchLimit);
    camCloseBank = lerp(camCloseBank, vrAngle2, time::delta() * 4);
    hideCrosshair();
}

void RpgCharacterControlScript::panAim(Vec2 turn) {
    camOrbitalAngle += turn.x;
    // Only the wanted pitch changes here; easeCameraIntoAim brings the camera to it. Aim reaches
    // further up and down than the view does.
    vrAngle = std::clamp(vrAngle + turn.y, highestAim, lowestAim);
}

void RpgCharacterControlScript::turnAim(Vec2 turn) {
    panAim(turn);

    RpgCharachterScript& player = body();
    Renderer& marker = *player.aimTarget;
    // Decided anew on each call, so aiming ends once the gun is off or firing becomes impossible.
    player.isManualAiming = GameDataScript::gunSetting.isOn && !player.isUnableToFire;
    marker.object().setRotation(player.isManualAiming ? cam->object().rotation() : player.object().rotation());
    if (player.isManualAiming) {
        // Hidden until the camera has drawn in. From 4 towards -3.5 with frames of 0.025 seconds,
        // camCloseDist is 1.42 after four steps and 0.93 after five.
        if (camCloseDist >= crosshairShownWithin) marker.color = invisible;
        // Comes after the blanking, so the HUD crosshair takes over the marker's transparency as
        // well.
        if (hudCrosshair) hudCrosshair->color = marker.color;
    }
    player.UpdateAimingAngle(camOrbitalAngle, vrAngle);
}

void RpgCharacterControlScript::hideCrosshair() {
    if (hudCrosshair) hudCrosshair->color = invisible;
}

void RpgCharacterControlScript::hideControls() {
    if (!ctrl) return;
    ctrl->hide(fadeSeconds);
    ctrl->setEnabled(false);
    drawZones(false);
    log::info("hideScreenControls");
}

void RpgCharacterControlScript::showControls() {
    // Hardware keys keep the touch controls away, whoever asks for them.
    if (KeyControls::isHardwareKeysEnabled || !ctrl) return;
    ctrl->show(fadeSeconds);
    ctrl->setEnabled(true);
    drawZones(true);
    log::info("showScreenControls");
}

void RpgCharacterControlScript::drawZones(bool drawn) {
    // Relies on the zone numbers being consecutive. ZONE_SCREEN lies below the range and is left
    // as it is.
    for (int zone = ZONE_FIRE; zone <= ZONE_EVADE; ++zone) ctrl->zone(zone).isDrawn = drawn;
}

}  // namespace zel
