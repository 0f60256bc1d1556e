/*
 * Adds the gear components to the registry, giving each type its name as a separate string, so
 * renaming a class leaves the registered name as it was until the string is changed too.
 */
#include "player/gear/types.h"

#include "player/gear/armor_selection_script.h"
#include "player/gear/bombs/bomb_defusal.h"
#include "player/gear/bombs/place_bomb_button_script.h"
#include "player/gear/gun_pick_buttons.h"
#include "player/gear/gun_selection_script.h"
#include "player/gear/panel/gear_panel_slide_script.h"
#include "player/gear/panel/gun_gears_script.h"
#include "player/gear/panel/set_weapons.h"
#include "player/gear/s_gear_selection_script.h"

namespace zel {

void addGearTypes(Registry& types) {
    types.add<ArmorSelectionScript>("ArmorSelectionScript");
    types.add<GunSelectionScript>("GunSelectionScript");
    types.add<PlayerTexturesScript>("PlayerTexturesScript");
    // `PoweredGear` has no entry: its constructor is protected, and this type takes in its
    // description through `type.inherit`.
    types.add<SGearSelectionScript>("SGearSelectionScript");

    types.add<GearPanelSlideScript>("GearPanelSlideScript");
    types.add<GunGearsScript>("GunGearsScript");
    types.add<GunSelectionButtonScript>("GunSelectionButtonScript");
    types.add<SetWeapons>("SetWeapons");
    types.add<SpecialGearsButtonScript>("SpecialGearsButtonScript");

    types.add<BombDefusalDialog>("BombDefusalDialog");
    types.add<BombDefusalScript>("BombDefusalScript");
    types.add<BombDefuseButton>("BombDefuseButton");
    types.add<PlaceBombButtonScript>("PlaceBombButtonScript");
}

}  // namespace zel
