/*
 * Loads the saved charge and life into a body and moves the HUD bars after them. A drain changes
 * the charge at once, while the bar glides towards the new fraction over later frames. In the
 * loadout scene the bars are not looked up and the saved charge is not loaded.
 */
#include "player/life/gauges.h"

#include "player/suit/player_armor_manager.h"
#include "player/tags.h"
#include "state/game_data.h"

namespace zel {
namespace {

constexpr float lifeBarLength = 2.72f;
constexpr float sliverBelowLife = 3;
constexpr float sliverFraction = 0.01f;

bool isLoadoutScene() {
    return scene::currentName() == "CharacterScene";
}

}  // namespace

void PlayerBatteryGuageScript::describe(Type<PlayerBatteryGuageScript>& type) {
    type.state("remainingCharge", &PlayerBatteryGuageScript::remainingCharge);
    type.state("isDischarged", &PlayerBatteryGuageScript::isDischarged);
}

void PlayerBatteryGuageScript::onCreate() {
    if (isLoadoutScene()) return;
    remainingCharge = static_cast<float>(GameDataScript::getRemainingBattery());
    maxCharge = static_cast<float>(GameDataScript::getmaxBattery());
    batteryBar = scene::find("/HUDCamera/AnchorTopLeft/battLine");
}

void PlayerBatteryGuageScript::DischargeBatt(float value) {
    // The flag latches, so a flat suit stops draining its pilot as well.
    if (isDischarged) return;
    remainingCharge -= value;
    isDischarged = remainingCharge <= 0;
    UpdateCharge();

    const Ref<Object> pilot = PlayerArmorManager::origPlayer;
    if (object().layer() != layers::suit || object().tag() != tags::player || !pilot) return;
    const auto pilotBattery = pilot->get<PlayerBatteryGuageScript>();
    // The comparison keeps a battery that is itself the pilot's from draining itself again through
    // recursion.
    if (pilotBattery && pilotBattery.get() != this) pilotBattery->DischargeBatt(value);
}

void PlayerLifeGuageScript::onCreate() {
    if (object().tag() == tags::player) GameDataScript::mainPlayer = object();
    if (isLoadoutScene()) return;
    lifeBar = scene::find("HUDCamera/AnchorTopLeft/lifeLine");
    lifeBarRLimit = scene::find("HUDCamera/AnchorTopLeft/lifePanelLine/lifePanelLineExt");
}

void PlayerLifeGuageScript::onStart() {
    maxLife = static_cast<float>(GameDataScript::getMaxLife());
    playerLife = get<LifeScript>();
    playerLife->setLife(GameDataScript::getRemainingLife(),
                        GameDataScript::getTotalArmor(GameDataScript::selectedArmorIndex));

    const float fraction = fractionOf(playerLife->life, maxLife);
    if (lifeBar) lifeBar->setLocalScale({fraction, 1, 1});
    // Saved life above the maximum widens the bar and pushes its end piece out: 600 of 500 gives
    // 1.2, so 0.2 * 2.72 = 0.544.
    if (lifeBarRLimit && fraction > 1) lifeBarRLimit->setLocalPosition({(fraction - 1) * lifeBarLength, 0, 0});
}

void PlayerLifeGuageScript::onFrame() {
    const float life = playerLife->remainingLife;
    // Life of 3 or less still shows as 1%, where 3 of 500 would give 0.6%; at 0 the bar runs
    // empty.
    gauge.follow(lifeBar, life > 0 && life <= sliverBelowLife ? sliverFraction : fractionOf(life, maxLife));
}

}  // namespace zel
