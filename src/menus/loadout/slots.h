#pragma once

#include "menus/mark.h"

namespace zel {

constexpr int slotCount = 15;
constexpr std::string_view emptySlot = "empty";

class LoadoutButton : public ButtonHandler {
public:
    /// Logs the loadout that is being edited.
    static void printList();
};

/// An item of the equip panel, known by its object's name. A press puts a copy of it into the first free slot.
class AddItemsToSlot final : public LoadoutButton {
public:
    static void describe(Type<AddItemsToSlot>& type);

    Ref<Object> lockIconPrefab;
    bool isOnSlot = false;  ///< Also true of the copy, which leaves every tap to its slot.
    bool isItemLocked = false;

    /// Empty for a name that is not in the equip panel.
    static Ref<AddItemsToSlot> named(std::string_view item);

    void Clicked() override;
    void updateAmmoCounts();
    void InitializeAllItems();
    void setOnSlot(bool on);
    /// Marks this item as in use, and returns its picture for the slot.
    Object& copyInto(Object& slot);

private:
    void onCreate() override;
    void updateTouchArea() { menu::setTouchable(object(), !isOnSlot && !isItemLocked); }

    menu::Mark lockMark;
};

/// "Slot1" to "Slot15". A press brings in the equip panel, or, with that in view, empties the slot.
class RemoveItemsFromSlot final : public LoadoutButton {
public:
    static void describe(Type<RemoveItemsFromSlot>& type);

    bool isSlotTaken = false;
    Ref<Object> slotItem;
    Ref<AddItemsToSlot> sourceItem;

    /// From 1.
    static RemoveItemsFromSlot& numbered(int slotNum);

    void Clicked() override;
    /// A closed slot is red, and takes neither items nor presses.
    void setOpen(bool open);
    bool isOpen() const { return get<Collider>()->isEnabled(); }
    // These two change only what is shown.
    void setSlotItem(AddItemsToSlot& item);
    void clear();

private:
    void onFrame() override;
    int number() const;
};

/// Slides the equip panel away.
class HideWeaponsPanel final : public LoadoutButton {
public:
    static void describe(Type<HideWeaponsPanel>& type) { type.inherit<ButtonHandler>(); }

    void Clicked() override;
};

}  // namespace zel
