#pragma once

#include "platform/input/bindings.h"
#include "platform/input/devices.h"

namespace zel {

/// The configurations, and the scan. An entry's edges are worked out from the devices' last two frames with its present
/// binding, so neither a load nor a rebinding raises one.
class InputManager final : public System {
public:
    struct Slot {
        AxisEntry entry;
        AxisEntry announced;  ///< As it was when changes were last looked for.
        float digitalValue = 0;
    };

    void onFrameBegin() override;

    Bindings bindings();
    void replace(const Bindings& bindings);
    Slot* find(std::string_view configuration, std::string_view entry);
    /// Null also while entries read idle.
    const Slot* playerOne(std::string_view entry);

    void startScan(Component& owner, ScanSettings settings, std::function<bool(const ScanResult&)> accept);
    bool isScanning() const { return scan && scan->owner; }

    /// A key press that the game has answered through an entry must not also press a button with the same key.
    void claim(const AxisEntry& entry);
    bool isClaimed(KeyCode key) const { return claimed.isHeld(key); }

    Signal<> loaded;
    Signal<std::string> changed;

private:
    struct Configuration {
        std::string name;
        std::vector<Slot*> slots;
    };
    struct Scan {
        Ref<Component> owner;
        ScanSettings settings;
        std::function<bool(const ScanResult&)> accept;
        int frames = 0;

        bool offer(const ScanResult& result) const;
    };

    void ensureDefaults();
    std::vector<std::string> takeChangedConfigurations();
    void continueScan();
    bool isOver(const Scan& running);

    std::map<std::pair<std::string, std::string>, Slot> slots;  ///< Never shrinks, so entries keep their addresses.
    std::vector<Configuration> configurations;
    std::array<std::string, 4> defaults;
    bool hasBindings = false;
    std::shared_ptr<Scan> scan;
    bool scannedThisFrame = false;
    Controls claimed;
};

}  // namespace zel
