/*
 * Ties the body to the component life cycle and registers its fields, states and messages.
 * `onCreate` collects the neighbouring components, and `onStart` readies the player's body and
 * puts the flashes away. From then on steps drive the rifle burst and the blows, while late frames
 * drive the dash and the capsule. Much of this is for the player's body alone, which
 * `isPlayerBody` tells apart.
 */
#include "player/body/rpg_charachter_script.h"

#include "player/controls/rpg_character_control_script.h"
#include "player/pad/key_controls.h"
#include "player/suit/hud_armor_player_script.h"
#include "player/tags.h"
#include "state/game_data.h"

namespace zel {
namespace {

using Body = RpgCharachterScript;

void describeNodes(Type<Body>& type) {
    type.field("gun1Point", &Body::gun1Point);
    type.field("gun2Point", &Body::gun2Point);
    type.field("gun3Point", &Body::gun3Point);
    type.field("gun4Point", &Body::gun4Point);
    type.field("fireTrail_G1", &Body::fireTrail_G1);
    type.field("fireTrail_G2", &Body::fireTrail_G2);
    type.field("fireTrail_G3", &Body::fireTrail_G3);
    type.field("fireTrail_G4", &Body::fireTrail_G4);
    type.field("meleeLeftHand", &Body::meleeLeftHand);
    type.field("meleeRightHand", &Body::meleeRightHand);
    type.field("prefabLeftHand", &Body::prefabLeftHand);
    type.field("prefabRightHand", &Body::prefabRightHand);
    // The one node here that is marked as required. The others may be left empty, so code that
    // uses them has to allow for null.
    type.field("headLookPoint", &Body::headLookPoint).required();
    type.field("aimTarget", &Body::aimTarget);
    type.field("laserTrail", &Body::laserTrail);
    type.field("melleChargeParticles", &Body::melleChargeParticles);
    type.field("hitObjectEffect", &Body::hitObjectEffect);
    type.field("bloodEffect", &Body::bloodEffect);
    type.field("metalHitEffect", &Body::metalHitEffect);
    type.field("lowEnergyHitEffect", &Body::lowEnergyHitEffect);
    type.field("empEffectPrefab", &Body::empEffectPrefab);
    type.field("rpgScreenControler", &Body::rpgScreenControler);
}

Ref<Object> attachFist(const Ref<Object>& fist, const Ref<Object>& hand) {
    // A body without that hand gets no fist, and the reference stays null.
    return hand ? spawnOn(fist, hand->position(), *hand) : nullptr;
}

}  // namespace

void RpgCharachterScript::describe(Type<RpgCharachterScript>& type) {
    type.field("isAI", &Body::isAI);
    type.field("isFemale", &Body::isFemale);
    type.field("isHappy", &Body::isHappy);
    type.field("isPointing", &Body::isPointing);
    type.field("walkSpeed", &Body::walkSpeed);
    type.field("runSpeed", &Body::runSpeed);
    type.field("walkAnimSpeed", &Body::walkAnimSpeed);
    type.field("runAnimSpeed", &Body::runAnimSpeed);
    type.field("angle", &Body::angle);
    type.field("angleSmoothingTime", &Body::angleSmoothingTime);
    type.field("turnMaxSpeed", &Body::turnMaxSpeed);
    describeNodes(type);

    type.state("charaState", &Body::charaState);
    type.state("moveSpeed", &Body::moveSpeed);
    type.state("isMoving", &Body::isMoving);
    type.state("isCrouching", &Body::isCrouching);
    type.state("isEvading", &Body::isEvading);
    type.state("isManualAiming", &Body::isManualAiming);
    type.state("isUnableToFire", &Body::isUnableToFire);
    type.state("isIdleSleeping", &Body::isIdleSleeping);
    type.state("gunFireCharge", &Body::gunFireCharge);
    type.state("aimingRandomNum", &Body::aimingRandomNum);
    type.state("meleeCharge", &Body::meleeCharge);

    describeReactions(type);
    // These are called by name, so a changed string cuts off whoever sends it.
    type.message("MeleeAttackKickNM_Agent", &Body::MeleeAttackKickNM_Agent);
    type.message("ShootAK47_Agent", &Body::ShootAK47_Agent);
    type.message("UpdateAngleNM_Agent", &Body::UpdateAngleNM_Agent);
    type.message("pointGunNM_Agent", &Body::pointGunNM_Agent);
}

bool RpgCharachterScript::isPlayerBody() const {
    // The object's name decides this, so renaming an object can give it or cost it the player's
    // set-up.
    return object().nameContains(mainPlayerName);
}

void RpgCharachterScript::onCreate() {
    charaAnim = ClipPlayer(get<Animation>());
    charaCtrl = get<CharacterController>();
    playerLife = get<LifeScript>();
    // `gunInHand` reads this without a null check, so a body needs the component.
    gunSelection = get<GunSelectionScript>();
    playerSounds = get<PlayerSFXScript>();
    soundSenseTag = get<SoundSensingFlagsScript>();
    // For other bodies this stays null, and `PerformGunFireRelease` checks for that.
    if (isPlayerBody()) hidingShadows = scene::find("Shadows");
}

void RpgCharachterScript::onStart() {
    // A missing animation or controller is logged and the body carries on: `ClipPlayer`, `steer`
    // and `fitCapsule` do without.
    if (!charaAnim) log::error("Character Animation Component is not available!");
    if (!charaCtrl) log::error("CharacterController is not assigned!");
    if (isPlayerBody()) startAsPlayer();

    // The flag is shared, so the start of a soldier's body clears it too.
    GameDataScript::isPlayerDiscovered = false;
    for (int gun = guns::pistol; gun <= guns::rifle; ++gun) hideMuzzleFlash(gun);
    // An AI body whose gun has no muzzle falls back on the first gun's point.
    if (isAI) selectedAIGunPoint = muzzleOf(gunInHand()) ? muzzleOf(gunInHand()) : gun1Point;
}

void RpgCharachterScript::startAsPlayer() {
    // `hideMarker` merely makes the marker transparent, so the object has to be active for it to
    // show later.
    if (aimTarget) aimTarget->object().setActive(true);
    hideMarker();
    showLaser(false);
    obRightHand = attachFist(prefabRightHand, meleeRightHand);
    obLeftHand = attachFist(prefabLeftHand, meleeLeftHand);
    battery = get<PlayerBatteryGuageScript>();
    mainCameraTransform = scene::find("Main Camera");
    // The heading starts from the way the body was placed, or the first turn would set out from
    // the angle in the field.
    angle = object().eulerAngles().y;

    // A controller assigned beforehand wins; the scene is searched only when there is none.
    if (!rpgScreenControler) rpgScreenControler = scene::find<RpgCharacterControlScript>("_GAME_STATE");
    if (KeyControls::isHardwareKeysEnabled && rpgScreenControler) {
        rpgScreenControler->hideControls();
        GameDataScript::isScreenControlsOff = true;
    }
    // This takes `charaState` from NONE to IDLE, without which `steer` would refuse to move the
    // player.
    StartIdle();
}

void RpgCharachterScript::onStep() {
    // The blow and the burst are counted in steps, so they belong here and not in `onFrame`.
    stepRifleBurst();
    stepHands();
}

void RpgCharachterScript::onFrame() {
    const std::string& tag = object().tag();
    // What follows concerns just the player's suit, and only under one of these two tags.
    if (!isSuit() || !isPlayerBody() || (tag != tags::head && tag != tags::player)) return;
    // A parked suit stands stock-still and empty-handed.
    if (!HudArmorPlayerScript::isArmorActive) charaAnim.stop();
    if (const Ref<Object> gun = gunSelection->selectedGunModel) gun->setActive(HudArmorPlayerScript::isArmorActive);
}

void RpgCharachterScript::onLateFrame() {
    if (!isPlayerBody() || isDead()) return;
    // Once the controls are taken away, nothing else would end the stride.
    if (isMoving && GameDataScript::isEndGame && GameDataScript::isScreenControlsOff) steer(0, angle);
    // The dash is settled first, because `fitCapsule` takes the height from `isEvading` and would
    // otherwise lag a frame behind.
    updateEvade();
    fitCapsule();
}

// Death switches this component off, so this is its last chance to tidy up.
void RpgCharachterScript::onDisable() {
    // The flashes go out whatever the reason for switching off; the rest is for death alone.
    for (int gun = guns::pistol; gun <= guns::rifle; ++gun) hideMuzzleFlash(gun);
    if (!isDead()) return;
    isEvading = false;
    switchHands(false, false);
    if (aimTarget) aimTarget->object().setActive(false);
    if (laserTrail) laserTrail->object().setActive(false);
}

}  // namespace zel
