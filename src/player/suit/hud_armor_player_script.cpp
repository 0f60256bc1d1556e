/*
 * Moves control between the human and the armour suit, and draws the suit's remaining plating. The
 * bodies and the suit's manager come from the shared fields of PlayerArmorManager, which must be
 * filled before a swap. Both directions flip `isArmorActive` first and then go through `handOver`,
 * which trades name, tag, gun and stance and reads the flag for the collider and the caption. Each
 * late frame refreshes the gauge and puts the player back on foot once the plating is gone or the
 * suit is dead.
 */
#include "player/suit/hud_armor_player_script.h"

#include "platform/tween.h"
#include "player/body/rpg_charachter_script.h"
#include "player/suit/player_armor_manager.h"
#include "player/tags.h"
#include "state/game_data.h"

namespace zel {
namespace {

using Manager = PlayerArmorManager;

constexpr float maxLife = 1000;
// Plating of 2 out of 1000 would fill 0.002 of the bar; up to 3 it is drawn as 0.01 so that
// something still shows.
constexpr float sliverBelowLife = 3;
constexpr float sliverFraction = 0.01f;
constexpr float panelScale = 0.7f;
constexpr float popSeconds = 0.7f;
constexpr Color parkedColor{0.5f, 0.5f, 0.5f, 1};

bool isDead(const Object& body) {
    return body.get<LifeScript>()->isDead;
}

/// A mission that ends in the suit saves and rewards the suit's life as the player's.
void takePilotsLife(const Object& suit, const Object& human) {
    // A dead suit keeps its own life values, so boarding does not give it the pilot's life.
    if (isDead(suit)) return;
    const auto life = suit.get<LifeScript>();
    const auto pilots = human.get<LifeScript>();
    life->life = pilots->life;
    life->remainingLife = pilots->remainingLife;
}

void connectBattery(const Object& suit, const Object& human) {
    const auto battery = suit.get<PlayerBatteryGuageScript>();
    const auto pilots = human.get<PlayerBatteryGuageScript>();
    battery->setEnabled(true);
    battery->remainingCharge = pilots->remainingCharge;
    battery->isDischarged = pilots->isDischarged;
    // Called last, once the copied charge and discharged state are both in place.
    battery->UpdateCharge();
}

}  // namespace

void HudArmorPlayerScript::describe(Type<HudArmorPlayerScript>& type) {
    type.field("armorPlayerGUI", &HudArmorPlayerScript::armorPlayerGUI).required();
    type.field("buttonText", &HudArmorPlayerScript::buttonText).required();
    type.field("lifeBar", &HudArmorPlayerScript::lifeBar).required();
    type.shared("isArmorActive", isArmorActive);
}

void HudArmorPlayerScript::onStart() {
    // The flag is static and outlives a scene, so each start has to clear it.
    isArmorActive = false;
    alice = scene::find("AI_Civilian_Alice");
}

void HudArmorPlayerScript::onLateFrame() {
    // There is no manager until the player first walks into a suit's trigger.
    if (!Manager::activeArmorManager) return;
    // Frost gets past the plating, and can wreck a suit that still has some.
    const float life = isDead(*Manager::activeArmor) ? 0 : Manager::activeArmorManager->armorLife;
    gauge.follow(lifeBar, life > 0 && life <= sliverBelowLife ? sliverFraction : fractionOf(life, maxLife));
    // This runs every frame for a spent suit, and SwitchToOriginal returns at once when nobody is
    // piloting.
    if (life <= 0) SwitchToOriginal();
}

void HudArmorPlayerScript::showArmorUI() {
    // A tween still running from an earlier showing would fight over the scale set below.
    tween::stop(*armorPlayerGUI);
    armorPlayerGUI->setActive(true);
    armorPlayerGUI->setLocalScale({panelScale, panelScale, 1});
    // Grows from zero to the 0.7 just set, and keeps moving while game time is slowed or stopped.
    tween::scaleFrom(*armorPlayerGUI, {.x = 0, .y = 0}, {.time = popSeconds, .ignoreTimeScale = true});
    showState();
}

void HudArmorPlayerScript::showState() {
    buttonText->text = isArmorActive ? "EJECT" : "ENTER";
    lifeBar->get<Renderer>()->color = isArmorActive ? Color{} : parkedColor;
}

void HudArmorPlayerScript::EnterEjectButton() {
    // After boarding the panel stays up, now captioned "EJECT"; only leaving hides it here.
    if (!isArmorActive) return SwitchToArmor();
    SwitchToOriginal();
    hideArmorUI();
}

void HudArmorPlayerScript::SwitchToArmor() {
    if (isArmorActive || !Manager::activeArmor || isDead(*Manager::origPlayer)) return;
    // Set before handOver, which uses it to switch the suit's trigger off and to choose the
    // caption.
    isArmorActive = true;
    Object& human = *Manager::origPlayer;
    Object& suit = *Manager::activeArmor;
    handOver(human, "MainPlayer_inactive", suit);
    human.setActive(false);
    takePilotsLife(suit, human);
    connectBattery(suit, human);
}

void HudArmorPlayerScript::SwitchToOriginal() {
    if (!isArmorActive) return;
    isArmorActive = false;
    Object& human = *Manager::origPlayer;
    Object& suit = *Manager::activeArmor;
    // The human has not moved since boarding, so it takes over the suit's place and facing before
    // it is shown. The values are local, so both parents should share one frame.
    human.setLocalPosition(suit.localPosition());
    human.setLocalRotation(suit.localRotation());
    human.get<RpgCharachterScript>()->angle = suit.get<RpgCharachterScript>()->angle;
    // Active again before handOver may start its idle state.
    human.setActive(true);
    handOver(suit, "MainPlayer_Armor", human);
    suit.get<PlayerBatteryGuageScript>()->setEnabled(false);
}

void HudArmorPlayerScript::handOver(Object& from, std::string parkedName, Object& to) {
    // The old body gives up its name before the new one takes it, so two objects do not hold the
    // player's name at once.
    from.setName(std::move(parkedName));
    from.setTag(std::string(tags::head));
    to.setName(std::string(mainPlayerName));
    to.setTag(std::string(tags::player));
    GameDataScript::mainPlayer = to;
    // The trigger is off while the suit is piloted and on again after leaving.
    Manager::activeArmorManager->EnableCollider(!isArmorActive);
    showState();

    const auto before = from.get<RpgCharachterScript>();
    const auto now = to.get<RpgCharachterScript>();
    now->gunSelection->selectedGunIndex = before->gunSelection->selectedGunIndex;
    // Refreshes the models after the index changes, so the new body shows the gun that was
    // selected on the old one.
    now->gunSelection->setGunModels();
    now->isCrouching = before->isCrouching;
    // Whatever is held now will be released on the other body.
    before->performEvadePress = before->isManualAiming = before->isMoving = false;
    if (!now->isDead()) now->StartIdle();
    if (alice) alice->send("SetAllPatrolPoints", Ref<Entity>(to));
}

void ArmorEnterButtonScript::describe(Type<ArmorEnterButtonScript>& type) {
    type.inherit<ButtonHandler>();
    type.field("armorPlayer", &ArmorEnterButtonScript::armorPlayer).required();
    type.field("enterSound", &ArmorEnterButtonScript::enterSound);
    type.field("exitSound", &ArmorEnterButtonScript::exitSound);
}

void ArmorEnterButtonScript::Clicked() {
    // Played before the swap because the swap flips the flag: boarding finds it false and picks
    // `enterSound`.
    if (GameDataScript::isSoundOn) audio::play(HudArmorPlayerScript::GetIsArmorActive() ? exitSound : enterSound);
    armorPlayer->EnterEjectButton();
}

}  // namespace zel
