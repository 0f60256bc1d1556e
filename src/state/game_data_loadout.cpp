#include "state/game_data.h"
#include "state/text.h"

namespace zel {
namespace {

struct ArmorKind {
    const char* name;
    int points;
};

constexpr std::array<ArmorKind, 4> armorKinds{
    {{"Base Armor", 7}, {"Heavy Armor", 15}, {"Battle Armor", 25}, {"Stealth Camo", 12}}};

bool isArmorKind(int index) {
    return index >= 0 && index < std::ssize(armorKinds);
}

/// Gives the slot the lowest variant that is among the items, and returns it. With none, the slot keeps its state.
int selectLowest(GearSetting& slot, std::string_view prefix, const std::vector<std::string>& items) {
    for (const int variant : {GearSetting::GEAR1, GearSetting::GEAR2, GearSetting::GEAR3}) {
        if (std::ranges::count(items, fmt::format("{}{}", prefix, variant)) == 0) continue;
        slot.setState(variant);
        return variant;
    }
    return GearSetting::GEAR;
}

}  // namespace

std::string GameDataScript::getArmorItems(int indexArmor) {
    return isUnarmedTrainingSelected() ? defaultArmorItems : keys::armorItems.get(std::to_string(indexArmor));
}

void GameDataScript::setArmorItems(int indexArmor, const std::vector<std::string>& items) {
    // Such an edit began from the default list, and would overwrite the real loadout.
    if (isUnarmedTrainingSelected()) return;
    std::string text;
    for (const std::string& item : items) text += item + "-";
    keys::armorItems.set(text, std::to_string(indexArmor));
}

std::string GameDataScript::getArmorName(int index) {
    return isArmorKind(index) ? armorKinds[index].name : "Base";
}

int GameDataScript::getTotalArmor(int armor) {
    return isArmorKind(armor) ? armorKinds[armor].points : armor;
}

int GameDataScript::setBaseWeapon() {
    const std::vector<std::string> items = splitText(getArmorItems(getSelectedBaseArmor()), '-');
    selectLowest(gun1bulletSetting, "buttons_Gun1_Bullet", items);
    selectLowest(gun2bulletSetting, "buttons_Gun2_Bullet", items);
    selectLowest(gun3bulletSetting, "buttons_Gun3_Bullet", items);
    selectLowest(gearSetting, "buttons_Gear", items);
    return selectLowest(gunSetting, "buttons_Gun", items);
}

}  // namespace zel
