/*
 * Keeps the current bindings and answers the game's questions about named entries. The entries
 * live in the slots map, and each configuration lists pointers into it. A query finds player one's
 * slot and has it judged against Devices by the functions of entry_values. Each frame the manager
 * drops old claims, advances the digital axes, announces changed configurations and continues a
 * running scan. The content's default bindings are loaded at the first need, unless a file was
 * loaded before.
 */
#include "platform/input/input_manager.h"

#include "platform/content.h"
#include "platform/files.h"
#include "platform/input/entry_values.h"

namespace zel {

void InputManager::onFrameBegin() {
    const Controls& controls = runSystem<Devices>().now;
    // A key claimed on its press stays claimed while held and through the frame of its release, as
    // it is still set in before then. One frame later the claim is gone.
    claimed.keys &= runSystem<Devices>().before.keys;
    for (auto& [names, slot] : slots) {
        if (slot.entry.type != InputType::DigitalAxis) continue;
        // Moves the value by one frame's step, so it must run exactly once per frame, however
        // often the axis is read.
        slot.digitalValue = advanceDigital(slot.entry, slot.digitalValue, controls);
    }
    // The names are gathered before the first is raised, so a listener may change entries or load
    // other bindings without disturbing the loop.
    for (const std::string& name : takeChangedConfigurations()) changed.raise(name);

    // Noted before the scan goes on, since it may end in this very frame. Entries still read idle
    // then, and the key that ended it does not act in the game as well.
    scannedThisFrame = isScanning();
    if (!scannedThisFrame) return;
    continueScan();
    // Whoever scanned has shown the new binding in its own words, which a notification would overwrite.
    takeChangedConfigurations();
}

void InputManager::ensureDefaults() {
    if (!hasBindings) replace(content::load("input", "bindings").as<Bindings>());
}

Bindings InputManager::bindings() {
    ensureDefaults();
    Bindings all{defaults};
    for (const Configuration& configuration : configurations) {
        auto& entries = all.configurations.emplace_back(InputConfiguration{configuration.name}).entries;
        for (const Slot* slot : configuration.slots) entries.push_back(slot->entry);
    }
    return all;
}

void InputManager::replace(const Bindings& bindings) {
    hasBindings = true;
    defaults = bindings.defaults;
    configurations.clear();
    for (const InputConfiguration& source : bindings.configurations) {
        Configuration& configuration = configurations.emplace_back(Configuration{source.name});
        for (const AxisEntry& entry : source.entries) {
            // Reuses the slot of an entry that existed before, so pointers from findEntry stay
            // valid and see the new binding. Slots missing from the new bindings remain in the
            // map, but find no longer reaches them.
            Slot& slot = slots[{source.name, entry.name}];
            // Setting announced too keeps a load from being reported as a change of each
            // configuration.
            slot.entry = slot.announced = entry;
            configuration.slots.push_back(&slot);
        }
    }
}

InputManager::Slot* InputManager::find(std::string_view configurationName, std::string_view entry) {
    ensureDefaults();
    for (const Configuration& configuration : configurations) {
        if (configuration.name != configurationName) continue;
        for (Slot* slot : configuration.slots) {
            if (slot->entry.name == entry) return slot;
        }
    }
    return nullptr;
}

const InputManager::Slot* InputManager::playerOne(std::string_view entry) {
    ensureDefaults();
    // Null makes every query read idle: axis gives 0 and the others false.
    return scannedThisFrame || isScanning() ? nullptr : find(defaults[0], entry);
}

std::vector<std::string> InputManager::takeChangedConfigurations() {
    std::vector<std::string> names;
    for (const Configuration& configuration : configurations) {
        bool hasChanged = false;
        for (Slot* slot : configuration.slots) {
            if (slot->entry == slot->announced) continue;
            // Marks the change as told, so it is reported once. Calling this and dropping the
            // result therefore silences the changes made so far.
            slot->announced = slot->entry;
            hasChanged = true;
        }
        if (hasChanged) names.push_back(configuration.name);
    }
    return names;
}

void InputManager::claim(const AxisEntry& entry) {
    for (const KeyCode key : {entry.positive, entry.altPositive}) {
        // Claims only what is held now, so the entry's other key stays free. KeyCode::None never
        // counts as held, so an unbound key claims nothing.
        if (input::isKeyHeld(key)) claimed.keys.set(static_cast<std::size_t>(key));
    }
}

namespace input {
namespace {

InputManager& manager() {
    return runSystem<InputManager>();
}

}  // namespace

float axis(std::string_view entry) {
    const auto* slot = manager().playerOne(entry);
    return slot ? valueOf(slot->entry, slot->digitalValue, runSystem<Devices>()) : 0;
}

bool isHeld(std::string_view entry) {
    const auto* slot = manager().playerOne(entry);
    return slot && isDown(slot->entry, runSystem<Devices>().now);
}

bool wasPressed(std::string_view entry) {
    const auto* slot = manager().playerOne(entry);
    if (!slot || !wentDown(slot->entry, runSystem<Devices>())) return false;
    // Only a press claims the key; isHeld and wasReleased leave it free. Asking again in the same
    // frame still gives true.
    manager().claim(slot->entry);
    return true;
}

bool wasReleased(std::string_view entry) {
    const auto* slot = manager().playerOne(entry);
    return slot && wentUp(slot->entry, runSystem<Devices>());
}

// The caller may write through the pointer to rebind. No further call is needed, as the next
// onFrameBegin notices the difference from announced.
AxisEntry* findEntry(std::string_view configuration, std::string_view entry) {
    auto* slot = manager().find(configuration, entry);
    return slot ? &slot->entry : nullptr;
}

void startScan(Component& owner, ScanSettings settings, std::function<bool(const ScanResult&)> accept) {
    manager().startScan(owner, std::move(settings), std::move(accept));
}

bool isScanning() {
    return manager().isScanning();
}

bool save(const std::filesystem::path& file) {
    std::error_code ignored;  // Writing the file fails too, and says why.
    std::filesystem::create_directories(file.parent_path(), ignored);
    return files::replace(file, manager().bindings().toXml());
}

bool load(const std::filesystem::path& file) {
    std::error_code ignored;
    // No file is no error: the present bindings stay, and nothing is raised.
    if (!std::filesystem::exists(file, ignored)) return false;
    std::optional<Bindings> bindings;
    // The reader leaves its result in bindings and returns whether the text was readable, so after
    // a success the entries need no second parse.
    files::loadWithFallback(file,
                            [&](std::string_view xml) { return (bindings = Bindings::fromXml(xml)).has_value(); });
    if (!bindings) return false;
    // A damaged file has been set aside. Left so, it would read as deleted, and the next run would have the defaults.
    if (!std::filesystem::exists(file, ignored)) std::ignore = files::replace(file, bindings->toXml());
    // Reached only with readable bindings, so a failed load changes nothing. They are replaced
    // before loaded is raised, so that listeners already find the new entries.
    manager().replace(*bindings);
    manager().loaded.raise();
    return true;
}

Signal<>& configurationsLoaded() {
    return manager().loaded;
}

Signal<std::string>& configurationChanged() {
    return manager().changed;
}

}  // namespace input
}  // namespace zel
