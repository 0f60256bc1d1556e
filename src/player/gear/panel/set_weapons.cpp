/*
 * Prepares the gear panel for the loadout of the worn armour. On start it switches all slots off,
 * reads the list of carried items into GameDataScript, and then hides what is not carried row by
 * row, moving the rest forward. The early start order matters, since the item buttons set slots
 * and positions of their own afterwards.
 */
#include "player/gear/panel/set_weapons.h"

#include "platform/render.h"
#include "player/gear/gear_kinds.h"
#include "player/gear/panel/gear_row.h"
#include "player/weapons/guns.h"
#include "state/game_data.h"
#include "state/text.h"

namespace zel {
namespace {

using Game = GameDataScript;

constexpr int itemsInRow = 3;

bool isCarried(std::string_view item) {
    return std::ranges::count(Game::selected_SlotItemsList, item) > 0;
}

bool isGunCarried(int gun) {
    return isCarried(fmt::format("buttons_Gun{}", gun));
}

int firstGun() {
    for (int gun = guns::pistol; gun <= guns::shotgun; ++gun) {
        if (isGunCarried(gun)) return gun;
    }
    // With no gun carried, the pistol's ammunition row is the one left showing, though empty.
    return guns::pistol;
}

}  // namespace

void SetWeapons::describe(Type<SetWeapons>& type) {
    type.startOrder(-1);  // The item buttons build on what it leaves.
}

void SetWeapons::onStart() {
    for (GearSetting* slot : {&Game::gunSetting, &Game::gun1bulletSetting, &Game::gun2bulletSetting,
                              &Game::gun3bulletSetting, &Game::armorSetting, &Game::gearSetting}) {
        slot->setOff();
    }
    setArmorItemsData();
}

void SetWeapons::setArmorItemsData() {
    const int worn = Game::getSelectedBaseArmor();
    // The items come as one string of button names joined by '-', and the checks below compare
    // whole names.
    Game::selected_SlotItemsList = splitText(Game::getArmorItems(worn), '-');

    layOutRow("gearsPanel1", "buttons_Gun", "buttonSlideGun", true);
    for (int gun = guns::pistol; gun <= guns::shotgun; ++gun) {
        const std::string row = fmt::format("gearsPanel2_B{}", gun);
        // Ammunition for a gun that is not carried is hidden even if the list names it.
        layOutRow(row, fmt::format("buttons_Gun{}_Bullet", gun), "buttonSlideBullet", isGunCarried(gun));
        part(row).setActive(gun == firstGun());
    }
    layOutRow("gearsPanel4", "buttons_Gear", "buttonSlideGear", true);
    part("buttons_Bomb1").setActive(isCarried("buttons_Bomb1"));
    for (int armor = armors::base; armor <= armors::camo; ++armor) {
        part(fmt::format("buttons_Armor{}", armor)).setActive(armor == worn);
    }
}

void SetWeapons::layOutRow(std::string_view rowName, std::string_view itemPrefix, std::string_view slideName,
                           bool isUsable) {
    const Object& row = part(rowName);
    int absent = 0;
    for (int number = 1; number <= itemsInRow; ++number) {
        Object& button = *row.child(fmt::format("{}{}", itemPrefix, number));
        if (isUsable && isCarried(button.name())) {
            // Moves the button one pitch for each absent one before it: with 1 and 2 absent,
            // button 3 moves by 1.2. The shift starts from the current position, so laying out the
            // same row twice would move it twice.
            button.setLocalPosition(button.localPosition() -
                                    axisRight * (gear_row::pitch * static_cast<float>(absent)));
        } else {
            button.setActive(false);
            ++absent;
        }
    }
    // A row with fewer than two items has nothing to choose from, so it gets no slide button.
    row.child(slideName)->setActive(itemsInRow - absent > 1);
    // An empty row draws no lamps, however they are switched later.
    if (absent < itemsInRow) return;
    for (const char* lamp : {"onoff_light_red", "onoff_light_green"}) {
        if (const Ref<Object> light = row.child(lamp)) light->get<Renderer>()->setEnabled(false);
    }
}

}  // namespace zel
