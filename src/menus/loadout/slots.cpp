/*
 * Moves items between the equip panel and the numbered slots of a loadout. A press on an item puts
 * a copy into a slot and greys the original; a press on the filled slot destroys the copy and
 * frees the original again. Both presses write the entry to the shared list and store that list,
 * whereas the methods that draw leave it alone, so a loadout can be redrawn without being changed.
 */
#include "menus/loadout/slots.h"

#include "menus/shop/catalogue.h"
#include "menus/side_panels.h"
#include "state/text.h"

namespace zel {
namespace {

constexpr std::string_view slotPrefix = "Slot";
const Vec3 swollen{1.4f, 1.4f, 1};

void storeEntry(int slotNum, std::string_view entry) {
    GameDataScript::selected_SlotItemsList[slotNum] = entry;
    GameDataScript::setArmorItems(GameDataScript::selectedArmorIndex, GameDataScript::selected_SlotItemsList);
}

}  // namespace

void LoadoutButton::printList() {
    std::string line = "LIST: ";
    for (const std::string& entry : GameDataScript::selected_SlotItemsList) line += entry + " - ";
    log::info("{}", line);
}

void AddItemsToSlot::describe(Type<AddItemsToSlot>& type) {
    type.inherit<ButtonHandler>();
    type.field("lockIconPrefab", &AddItemsToSlot::lockIconPrefab).required();
    type.state("isOnSlot", &AddItemsToSlot::isOnSlot);
    type.state("isItemLocked", &AddItemsToSlot::isItemLocked);
    type.message("updateAmmoCounts", &AddItemsToSlot::updateAmmoCounts);
    type.message("InitializeAllItems", &AddItemsToSlot::InitializeAllItems);
}

Ref<AddItemsToSlot> AddItemsToSlot::named(std::string_view item) {
    const Ref<Object> button = menu::hudObject(menu::side_panel::equipment).descendant(item);
    return button ? button->get<AddItemsToSlot>() : nullptr;
}

void AddItemsToSlot::onCreate() {
    updateAmmoCounts();
    InitializeAllItems();
}

void AddItemsToSlot::updateAmmoCounts() {
    // A name such as "buttons_Gun1(Clone)", as a copy may carry, is looked up as "buttons_Gun1".
    // Without the suffix `find` returns npos and the whole name is kept.
    const shop::Upgrade* upgrade = shop::findUpgrade(name().substr(0, name().find("(Clone)")));
    if (!upgrade || !upgrade->supply.stock) return;
    object().getBelow<Text>()->text = std::to_string(upgrade->supply.stock->count());
}

void AddItemsToSlot::InitializeAllItems() {
    const shop::Upgrade* upgrade = shop::findUpgrade(name());
    // An item that the catalogue does not list counts as unlocked.
    isItemLocked = upgrade && !upgrade->isOwned();
    lockMark.show(isItemLocked, lockIconPrefab, object());
    updateTouchArea();
}

void AddItemsToSlot::Clicked() {
    if (isOnSlot || isItemLocked) return;
    for (int slotNum = 1; slotNum <= slotCount; ++slotNum) {
        RemoveItemsFromSlot& slot = RemoveItemsFromSlot::numbered(slotNum);
        // The search goes upwards from Slot1, so the lowest slot that is open and empty gets the
        // item. When there is none, the press changes nothing.
        if (slot.isSlotTaken || !slot.isOpen()) continue;
        slot.setSlotItem(*this);
        menu::bounce(*slot.slotItem, swollen);
        return storeEntry(slotNum, name());
    }
}

void AddItemsToSlot::setOnSlot(bool on) {
    isOnSlot = on;
    menu::paint(object(), on ? menu::colors::grey : menu::colors::white);
    updateTouchArea();
}

Object& AddItemsToSlot::copyInto(Object& slot) {
    Object& copy = menu::attachCopy(object(), slot);
    copy.get<AddItemsToSlot>()->setOnSlot(true);
    // `setOnSlot` has just painted the copy grey, a colour meant for the original in the panel.
    menu::paint(copy, menu::colors::white);
    setOnSlot(true);
    return copy;
}

void RemoveItemsFromSlot::describe(Type<RemoveItemsFromSlot>& type) {
    type.inherit<ButtonHandler>();
    type.state("isSlotTaken", &RemoveItemsFromSlot::isSlotTaken);
}

RemoveItemsFromSlot& RemoveItemsFromSlot::numbered(int slotNum) {
    return *menu::hudObject(fmt::format("gearsPanel/Slots/{}{}", slotPrefix, slotNum)).get<RemoveItemsFromSlot>();
}

int RemoveItemsFromSlot::number() const {
    // "Slot12" gives 12. A name without a readable number gives 0, which is no slot.
    return parseInt(name().substr(slotPrefix.size())).value_or(0);
}

void RemoveItemsFromSlot::setOpen(bool open) {
    menu::paint(object(), open ? menu::colors::white : menu::colors::red);
    // The collider also holds the state: `isOpen` reads it back.
    menu::setTouchable(object(), open);
}

void RemoveItemsFromSlot::setSlotItem(AddItemsToSlot& item) {
    slotItem = item.copyInto(object());
    sourceItem = item;
    isSlotTaken = true;
}

void RemoveItemsFromSlot::clear() {
    // A slot that is already empty stops here, before the references to an item that is gone or
    // was never set are used.
    if (!std::exchange(isSlotTaken, false)) return;
    slotItem->destroy();
    sourceItem->setOnSlot(false);
}

void RemoveItemsFromSlot::Clicked() {
    using namespace menu::side_panel;
    if (!isOpen()) return;
    if (!isInView(equipment)) {
        slideIn(equipment);
        slideOut(ammunition);
    } else if (isSlotTaken) {
        clear();
        // `sourceItem` stays set after `clear`, so the original can bounce to show where the item
        // went.
        menu::bounce(sourceItem->object(), swollen);
        // Storing happens here and not in `clear`, which also runs when an armour is shown and
        // would then wipe stored entries.
        storeEntry(number(), emptySlot);
    }
}

void RemoveItemsFromSlot::onFrame() {
    // Slot1 alone moves the shared hint, which glows while that slot is empty.
    if (number() != 1) return;
    Object& hint = *scene::find("ButtonSignalEffect");
    hint.setPosition(position());
    hint.child("Glow")->setActive(!isSlotTaken);
}

void HideWeaponsPanel::Clicked() {
    menu::side_panel::slideOut(menu::side_panel::equipment);
}

}  // namespace zel
