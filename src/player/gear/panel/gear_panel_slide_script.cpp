/*
 * Toggles a gear panel row between its open and closed positions, judging by where the row is now.
 * The button's own name tells which kind of row it moves. Opening also switches the row's slots
 * off and tells the player's body, except for guns.
 */
#include "player/gear/panel/gear_panel_slide_script.h"

#include "player/gear/gear_kinds.h"
#include "player/gear/panel/gear_row.h"
#include "player/weapons/guns.h"

namespace zel {
namespace {

using Kind = GearItem::Kind;

// Between the two, the row is still on its way.
constexpr float opensAboveX = 4.5f;
constexpr float closesBelowX = 3.9f;

Kind kindOfRow(std::string_view slideName) {
    if (slideName == "buttonSlideBullet") return Kind::ammunition;
    if (slideName == "buttonSlideArmor") return Kind::armor;
    return slideName == "buttonSlideGear" ? Kind::gear : Kind::gun;
}

}  // namespace

void GearPanelSlideScript::describe(Type<GearPanelSlideScript>& type) {
    type.inherit<ButtonHandler>();
    type.field("gearPanel", &GearPanelSlideScript::gearPanel).required();
    type.field("gearOff", &GearPanelSlideScript::gearOff);
}

void GearPanelSlideScript::Clicked() {
    // Armour and gear rows do not respond in the suit.
    if (GearItem{kindOfRow(name())}.isPowered() && isPlayingInSuit()) return;
    const float x = gearPanel->localPosition().x;
    // A closed row at 4.95 opens and an open one at 3.7 closes; a click at 4.2 does nothing.
    if (x > opensAboveX) {
        gear_row::slide(*gearPanel, gear_row::openX);
        switchRowOff();
    } else if (x < closesBelowX) {
        gear_row::slide(*gearPanel, gear_row::closedX);
    }
}

void GearPanelSlideScript::switchRowOff() {
    const GearItem row{kindOfRow(name())};
    if (row.kind == Kind::gun) return;
    if (row.kind == Kind::ammunition) {
        // The slide's name does not say whose ammunition it is, so all three guns' slots go off.
        for (int gun = guns::pistol; gun <= guns::shotgun; ++gun) ammoSlot(gun).setOff();
    } else {
        row.slot().setOff();
    }
    showIfPresent(gearOff, true);
    row.applyToPlayer();
}

}  // namespace zel
