/*
 * Registers the component types of the menus under their names. The headers are included in full
 * because `add` is a template that is given the class itself, whereas the declaration in `types.h`
 * gets by with a forward-declared `Registry`.
 */
#include "menus/types.h"

#include "menus/loadout/armor_button.h"
#include "menus/loadout/slots.h"
#include "menus/mission_list/mission_list.h"
#include "menus/mission_list/mission_panel.h"
#include "menus/screens/back_button.h"
#include "menus/screens/chapters_screen.h"
#include "menus/screens/character_screen.h"
#include "menus/screens/dressing.h"
#include "menus/screens/mission_select_screen.h"
#include "menus/screens/title_screen.h"
#include "menus/shop/ammo_button.h"
#include "menus/shop/offers.h"
#include "menus/shop/upgrade_button.h"
#include "menus/shop/upgrade_dialog.h"

namespace zel {

// The string and the class name are separate things to the compiler, so renaming a class does not
// change the name it is registered under. They agree letter for letter here, odd spellings such as
// "MisionSelectEffects" and the small first letter of "missionPanelButton" included.
void addMenuTypes(Registry& types) {
    types.add<BaseGearButtonScript>("BaseGearButtonScript");
    types.add<AddItemsToSlot>("AddItemsToSlot");
    types.add<RemoveItemsFromSlot>("RemoveItemsFromSlot");
    types.add<HideWeaponsPanel>("HideWeaponsPanel");

    types.add<MissionSelectionsScript>("MissionSelectionsScript");
    types.add<missionPanelButton>("missionPanelButton");

    types.add<SquareBackButton>("SquareBackButton");
    types.add<ChaptersSceneEffects>("ChaptersSceneEffects");
    types.add<ChaptersNextButton>("ChaptersNextButton");
    types.add<ChapterSelectButton>("ChapterSelectButton");
    types.add<CharacterSceneEffects>("CharacterSceneEffects");
    types.add<StartButtonScript>("StartButtonScript");
    types.add<ChapterSwitch>("ChapterSwitch");
    types.add<MissionCaption>("MissionCaption");
    types.add<DialogShade>("DialogShade");
    types.add<CursorTargets>("CursorTargets");
    types.add<MisionSelectEffects>("MisionSelectEffects");
    types.add<MainSceneEffectsScript>("MainSceneEffectsScript");
    types.add<MainSceneStartButton>("MainSceneStartButton");

    // The shop's types, in the order of their headers. `UpgradeWeaponScript` has no behaviour of
    // its own but is registered all the same, since its `describe` names the fields that the scene
    // data fills.
    types.add<GetAmmoButtonScript>("GetAmmoButtonScript");
    types.add<ShowHideGetAmmoScript>("ShowHideGetAmmoScript");
    types.add<UpdateZadeDirudoDisplay>("UpdateZadeDirudoDisplay");
    types.add<MoreZadeDirudoButton>("MoreZadeDirudoButton");
    types.add<ZadeDirudoPurchaseButton>("ZadeDirudoPurchaseButton");
    types.add<UpgradeButton>("UpgradeButton");
    types.add<UpgradeWeaponScript>("UpgradeWeaponScript");
    types.add<ShowUpgradesPanelScript>("ShowUpgradesPanelScript");
    types.add<UpgradeDialogScript>("UpgradeDialogScript");
    types.add<UpgradeDialogOkCancel>("UpgradeDialogOkCancel");
}

}  // namespace zel
