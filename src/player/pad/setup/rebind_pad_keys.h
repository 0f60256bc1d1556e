#pragma once

#include "platform/ui.h"
#include "player/pad/setup/rebinding.h"

namespace zel {

/// A button that shows one binding of one entry, and scans for a new one when pressed. It never writes the file.
class RebindPadKeys final : public ButtonHandler {
public:
    static void describe(Type<RebindPadKeys>& type);

    Ref<Text> m_keyDescription;
    std::string m_inputConfigName;
    std::string m_axisConfigName;
    std::string m_cancelButton;  ///< The entry that cancels a scan; empty for none.
    float m_timeout = 6;
    bool m_changePositiveKey = true;
    bool m_changeAltKey = false;
    bool m_allowAnalogButton = false;
    RebindType m_rebindType = RebindType::Keyboard;
    int m_joystick = 0;

    /// A pointer has begun the scan already, on its way down.
    void Clicked() override {}

private:
    void onCreate() override;
    void ButtonDown() override { startTask(StartInputScanDelayed()); }

    void InitializeAxisConfig();
    void HandleConfigurationDirty(const std::string& configuration);
    Task StartInputScanDelayed();
    bool HandleKeyScan(const ScanResult& result);
    bool HandleJoystickButtonScan(const ScanResult& result);
    bool HandleJoystickAxisScan(const ScanResult& result);
    KeyCode& chosenKey() const;
    KeyCode GetCurrentKeyCode() const;

    AxisEntry* m_axisConfig = nullptr;
};

}  // namespace zel
