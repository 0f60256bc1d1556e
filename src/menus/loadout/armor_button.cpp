/*
 * Shows an armour with its loadout, and tells the buttons apart by the digit that ends their name.
 * A press or an "InitializeArmors" message dresses the preview character and redraws the slots
 * from the armour's stored items. Showing and choosing are separate: an armour that is not owned
 * can be looked at, with its slots closed and the start button off, but is not saved as the
 * choice. The list built here becomes the shared one that the slots edit.
 */
#include "menus/loadout/armor_button.h"

#include "menus/loadout/slots.h"
#include "state/game_data.h"
#include "state/text.h"

namespace zel {
namespace {

// Indexed by armour number: armour 2 opens Slot1 to Slot15, while armour 3 opens just the first
// four.
constexpr std::array slotsOfArmor{5, 10, 15, 4};
constexpr int firstPoweredArmor = 2;
constexpr float powerUpDelay = 0.2f;
constexpr float arrowDrop = 0.4f;

/// Whatever is stored, the result is "zero" and then an item or "empty" for each slot.
std::vector<std::string> slotListOf(int armor) {
    std::vector<std::string> entries = splitText(GameDataScript::getArmorItems(armor), '-');
    // A short list is padded and a long one cut to sixteen entries. "zero-buttons_Gun2" becomes
    // "zero", the gun and fourteen times "empty", provided that the equip panel has that gun.
    entries.resize(slotCount + 1);
    for (std::string& entry : entries) {
        if (!AddItemsToSlot::named(entry)) entry = emptySlot;
    }
    // Slots count from 1, so this placeholder keeps entry 3 in line with Slot3.
    entries.front() = "zero";
    return entries;
}

void openSlotsUpTo(int last) {
    for (int slot = 1; slot <= slotCount; ++slot) RemoveItemsFromSlot::numbered(slot).setOpen(slot <= last);
}

void showGun(std::string_view entry) {
    for (const int gun : {1, 2, 3}) {
        if (entry == fmt::format("buttons_Gun{}", gun)) GameDataScript::mainPlayer->send(fmt::format("setGun{}", gun));
    }
}

}  // namespace

void BaseGearButtonScript::describe(Type<BaseGearButtonScript>& type) {
    type.inherit<ButtonHandler>();
    type.field("startButton", &BaseGearButtonScript::startButton).required();
    type.field("selectionArrow", &BaseGearButtonScript::selectionArrow).required();
    type.field("armorText", &BaseGearButtonScript::armorText).required();
    type.field("availableSlot", &BaseGearButtonScript::availableSlot).required();
    type.field("lockedText", &BaseGearButtonScript::lockedText).required();
    type.field("lifeDisplay", &BaseGearButtonScript::lifeDisplay).required();
    type.message("InitializeArmors", &BaseGearButtonScript::InitializeArmors);
}

bool BaseGearButtonScript::isOwned() const {
    return armor() == 0 || GameDataScript::getUnlockedArmor(armor());
}

void BaseGearButtonScript::onStart() {
    InitializeArmors();
    // Set last, so that the call above still counts as the start of the scene. Later messages also
    // dress the preview in armour 0 or 1.
    hasStarted = true;
}

void BaseGearButtonScript::InitializeArmors() {
    if (GameDataScript::getSelectedBaseArmor() == armor()) {
        show();
        // When the scene begins the character dresses himself, but leaves a powered armour switched off.
        if (armor() >= firstPoweredArmor) {
            after(powerUpDelay, [this] { dressPreview(); });
        } else if (hasStarted) {
            dressPreview();
        }
    }
    // One button sends this for the group, or the HUD would be told to read the life data once per
    // button.
    if (armor() == 0) menu::refresh("InitLifeData");
}

void BaseGearButtonScript::Clicked() {
    dressPreview();
    show();
    lifeDisplay->setArmorNum(armor());
    if (isOwned()) GameDataScript::setSelectedBaseArmor(armor());
}

void BaseGearButtonScript::show() {
    selectionArrow->setPosition(position() - axisUp * arrowDrop);
    armorText->text = inCapitals(GameDataScript::getArmorName(armor()));
    setAvailableSlots(armor());
    // Has to follow the opening of the slots, which would undo it. The text still gives the number
    // of slots that the armour offers.
    if (!isOwned()) disabeAllSlots();
    setArmorItemsData();
    lockedText->setActive(!isOwned());
    setStartButton(isOwned());
}

void BaseGearButtonScript::setStartButton(bool set) {
    menu::setUsable(*startButton, set);
}

void BaseGearButtonScript::setAvailableSlots(int selectedBaseArmor) {
    if (selectedBaseArmor >= 0 && selectedBaseArmor < std::ssize(slotsOfArmor))
        enableSlots(slotsOfArmor[selectedBaseArmor]);
}

void BaseGearButtonScript::enableSlots(int num) {
    GameDataScript::selectedAvailableSlot = num;
    availableSlot->text = fmt::format("AVAILABLE SLOTS ({})", num);
    openSlotsUpTo(num);
}

void BaseGearButtonScript::disabeAllSlots() {
    openSlotsUpTo(0);
}

void BaseGearButtonScript::setArmorItemsData() const {
    // Every slot is emptied before the first is filled, because `clear` marks the source item as
    // free. If Slot3 were cleared after its old item had gone into Slot1, that item would look
    // unused and could be placed twice.
    for (int slot = 1; slot <= slotCount; ++slot) RemoveItemsFromSlot::numbered(slot).clear();
    GameDataScript::selected_SlotItemsList = slotListOf(armor());
    for (int slot = 1; slot <= slotCount; ++slot) {
        const std::string& entry = GameDataScript::selected_SlotItemsList[slot];
        if (entry == emptySlot) continue;
        // The lookup succeeds because `slotListOf` has replaced names that the equip panel lacks.
        RemoveItemsFromSlot::numbered(slot).setSlotItem(*AddItemsToSlot::named(entry));
        showGun(entry);
    }
}

void BaseGearButtonScript::dressPreview() const {
    disableAllArmor();
    // Armour 0 needs no message here, as `disableAllArmor` ends by sending "setArmor0".
    if (armor() != 0) GameDataScript::mainPlayer->send(fmt::format("setArmor{}", armor()), true);
}

void BaseGearButtonScript::disableAllArmor() {
    Object& preview = *GameDataScript::mainPlayer;
    for (const char* takeOff : {"setArmor1", "setArmor2", "setArmor3"}) preview.send(takeOff, false);
    preview.send("setArmor0");
}

}  // namespace zel
