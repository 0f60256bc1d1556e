/*
 * Handles clicks and hotkeys on a gear panel item by updating the item's shared slot and having
 * the player's body follow it. The item comes from the button's name at creation, and a button
 * whose name gives none ignores all input. pick sets the slot, moves the button to the front and
 * closes the row, while switchSlot turns the slot on or off. Start prepares the worn armour's
 * button, after SetWeapons has cleared the slots.
 */
#include "player/gear/panel/gun_gears_script.h"

#include "player/gear/gear_kinds.h"
#include "player/weapons/guns.h"
#include "state/game_data.h"

namespace zel {
namespace {

using Kind = GearItem::Kind;

constexpr float openUpToX = 4.8f;
constexpr Color inUseColor{1, 0.75f, 0.25f, 1};

Vec3 placeInRow(int place) {
    // Places 0, 1 and 2 lie at x -0.98, -0.38 and 0.22.
    return {gear_row::firstPlaceX + gear_row::pitch * static_cast<float>(place), 0, -0.1f};
}

}  // namespace

void GunGearsScript::describe(Type<GunGearsScript>& type) {
    using Self = GunGearsScript;
    type.inherit<ButtonHandler>();
    type.field("gearPanel", &Self::gearPanel).required();
    type.field("offLight", &Self::offLight);
    type.field("button2", &Self::button2).required();
    type.field("button3", &Self::button3).required();
    type.field("bulletSP1_panel", &Self::bulletSP1_panel);
    type.field("bulletSP2_panel", &Self::bulletSP2_panel);
    type.field("bulletSP3_panel", &Self::bulletSP3_panel);
    type.field("bulletSP1_offLight", &Self::bulletSP1_offLight);
    type.field("bulletSP2_offLight", &Self::bulletSP2_offLight);
    type.field("bulletSP3_offLight", &Self::bulletSP3_offLight);
    type.field("hotkey", &Self::hotkey);
    type.field("icon", &Self::icon);
}

void GunGearsScript::SetBaseArmor() {
    if (!item || item->kind != Kind::armor || item->number != GameDataScript::getSelectedBaseArmor()) return;
    const bool isPassive = item->number <= armors::heavy;
    item->slot().setState(item->number);
    // Heavy armour is on from the start and base armour stays off. Battle and camo wait for the
    // player to switch them on, so just these two show lamps.
    item->slot().isOn = item->number == armors::heavy;
    showIfPresent(offLight, !isPassive);
    showIfPresent(gearPanel->child("onoff_light_green"), !isPassive);
    // Heavy armour has nothing to toggle, so its button takes no clicks.
    if (item->number == armors::heavy) get<Collider>()->setEnabled(false);
    repositionArmorButtons();
}

void GunGearsScript::onFrame() {
    if (!item) return;
    // Hotkeys are ignored while the game is paused.
    if (time::scale() > 0 && input::wasKeyPressed(hotkey.code)) useHotkey();
    // A gun is in use as soon as its slot names it; the other kinds must also be switched on.
    const bool isInUse = item->slot().getState() == item->number && (item->kind == Kind::gun || item->slot().isOn);
    if (icon) icon->tint = isInUse ? inUseColor : Color{};
}

void GunGearsScript::Clicked() {
    if (!item) return;
    // A closed row rests at 4.95, beyond this limit; a row at 3.7 is open.
    if (gearPanel->localPosition().x <= openUpToX) {
        pick();
    } else if (isSwitchable()) {
        switchSlot(!item->slot().isOn);
    }
}

void GunGearsScript::useHotkey() {
    if (!isSwitchable()) return;
    get<Button>()->playClickSound();
    if (isInFront()) return Clicked();
    // The old item has to go off while the slot still names it; pick then overwrites the number.
    if (item->isPowered() && item->slot().isOn) switchSlot(false);
    pick();
}

void GunGearsScript::pick() {
    if (item->kind == Kind::gun) {
        item->slot().setState(item->number);
        showAmmunitionRow(item->number);
        item->applyToPlayer();
    } else if (isSwitchable()) {
        // The number goes in before the switch, because applyToPlayer passes the body just the on
        // state.
        item->slot().setState(item->number);
        switchSlot(true);
    }
    // If button2 is hidden, button3 moves up to place 1 and leaves no hole.
    if (!isInFront()) moveToFront(button2->activeSelf());
    gear_row::slide(*gearPanel, gear_row::closedX);
}

void GunGearsScript::showAmmunitionRow(int gun) {
    showIfPresent(ofGun(gun, {bulletSP1_offLight, bulletSP2_offLight, bulletSP3_offLight}), !ammoSlot(gun).isOn);
    for (int each = guns::pistol; each <= guns::shotgun; ++each) {
        showIfPresent(ofGun(each, {bulletSP1_panel, bulletSP2_panel, bulletSP3_panel}), each == gun);
    }
}

// The body has the last word: with a flat battery it switches the slot off again.
void GunGearsScript::switchSlot(bool on) {
    item->slot().isOn = on;
    showIfPresent(offLight, !on);
    item->applyToPlayer();
}

void GunGearsScript::moveToFront(bool keepsGap) {
    object().setLocalPosition(placeInRow(0));
    button2->setLocalPosition(placeInRow(1));
    button3->setLocalPosition(placeInRow(keepsGap ? 2 : 1));
}

bool GunGearsScript::isInFront() const {
    // Half a pitch of tolerance puts the limit at -0.68, between the first place at -0.98 and the
    // second at -0.38.
    return object().localPosition().x < gear_row::firstPlaceX + gear_row::pitch / 2;
}

bool GunGearsScript::isSwitchable() const {
    if (item->kind == Kind::armor && item->number <= armors::heavy) return false;
    return !item->isPowered() || !isPlayingInSuit();
}

void GunGearsScript::SetBulletsLightRed() {
    // Only ammunition items carry a gun number, so of all the buttons just the shotgun's
    // ammunition reacts.
    if (!item || item->gun != guns::shotgun) return;
    showIfPresent(offLight, true);
    log::info("SetBulletsLightRed");
}

}  // namespace zel
