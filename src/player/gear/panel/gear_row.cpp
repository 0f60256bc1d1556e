/*
 * Turns an item button's name into the item it stands for, and links that item to its shared slot
 * and to the player's component that acts on it. Callers change the slot first and then call
 * applyToPlayer, which makes the body follow it.
 */
#include "player/gear/panel/gear_row.h"

#include <cstdio>

#include "platform/tween.h"
#include "player/gear/armor_selection_script.h"
#include "player/gear/gun_selection_script.h"
#include "player/gear/s_gear_selection_script.h"
#include "state/game_data.h"

namespace zel {

void gear_row::slide(Object& row, float x) {
    tween::moveTo(row, {.x = x}, {.isLocal = true, .ignoreTimeScale = true});
}

std::optional<GearItem> GearItem::named(const std::string& buttonName) {
    const char* name = buttonName.c_str();
    int number = 0;
    // Tried before the plain gun pattern, which would also match "buttons_Gun2_Bullet3" and take
    // it for gun 2. Here it gives gun 2, number 3; "buttons_Gun2" fills one value and falls
    // through.
    if (int gun = 0; std::sscanf(name, "buttons_Gun%1d_Bullet%1d", &gun, &number) == 2) {
        return GearItem{Kind::ammunition, number, gun};
    }
    if (std::sscanf(name, "buttons_Gun%1d", &number) == 1) return GearItem{Kind::gun, number};
    if (std::sscanf(name, "buttons_Armor%1d", &number) == 1) return GearItem{Kind::armor, number};
    if (std::sscanf(name, "buttons_Gear%1d", &number) == 1) return GearItem{Kind::gear, number};
    // Other names, such as "buttons_Bomb1", stand for no item.
    return {};
}

GearSetting& GearItem::slot() const {
    if (kind == Kind::gun) return GameDataScript::gunSetting;
    // Each gun has its own ammunition slot, while the other kinds have one slot each.
    if (kind == Kind::ammunition) return ammoSlot(gun);
    return kind == Kind::armor ? GameDataScript::armorSetting : GameDataScript::gearSetting;
}

void GearItem::applyToPlayer() const {
    const Object& player = *GameDataScript::mainPlayer;
    switch (kind) {
        case Kind::gun: return player.get<GunSelectionScript>()->setGunModels();
        case Kind::ammunition: return player.get<GunSelectionScript>()->setGun1_Accessory();
        case Kind::armor: return player.get<ArmorSelectionScript>()->armorActivate(slot().isOn);
        case Kind::gear: return player.get<SGearSelectionScript>()->gearActivate(slot().isOn);
    }
}

bool isPlayingInSuit() {
    return GameDataScript::mainPlayer->layer() == layers::suit;
}

}  // namespace zel
