/*
 * Offers a suit to a player who walks into its trigger. Entering records the manager, the suit and
 * the human in shared fields for HudArmorPlayerScript and shows its panel; leaving hides the
 * panel.
 */
#include "player/suit/player_armor_manager.h"

#include "player/suit/hud_armor_player_script.h"
#include "player/tags.h"

namespace zel {
namespace {

bool isPlayerOnFoot(const Object& object) {
    // The suit carries the player's name while piloted, so the layer is what tells it from the
    // human.
    return object.name() == mainPlayerName && object.layer() != layers::suit;
}

}  // namespace

void PlayerArmorManager::describe(Type<PlayerArmorManager>& type) {
    type.field("armorLife", &PlayerArmorManager::armorLife);
    type.shared("activeArmorManager", activeArmorManager);
    type.shared("activeArmor", activeArmor);
    type.shared("origPlayer", origPlayer);
}

void PlayerArmorManager::onCreate() {
    hudArmorScript = scene::find<HudArmorPlayerScript>("HUDArmorPlayer");
    if (hudArmorScript) hudArmorScript->hideArmorUI();
}

void PlayerArmorManager::EnableCollider(bool on) {
    get<Collider>()->setEnabled(on);
}

void PlayerArmorManager::onTriggerEnter(const Collider& other) {
    if (!isPlayerOnFoot(other.object())) return;
    activeArmorManager = this;
    // The trigger sits on a child, and the suit's body is its parent.
    activeArmor = object().parent();
    origPlayer = other.object();
    hudArmorScript->showArmorUI();
}

void PlayerArmorManager::onTriggerExit(const Collider& other) {
    if (!isPlayerOnFoot(other.object())) return;
    origPlayer = other.object();
    hudArmorScript->hideArmorUI();
}

}  // namespace zel
