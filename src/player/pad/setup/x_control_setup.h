#pragma once

#include "player/pad/setup/dialog_control_remap.h"
#include "player/pad/setup/rebinding.h"

namespace zel {

/// The controller setup screen: a pictured pad that mirrors the real one, or in remap mode takes taps and rebinds it.
/// It also keeps the controller file.
class XControlSetup final : public Component {
public:
    static void describe(Type<XControlSetup>& type);

    static inline bool isRemapMode = false;

    Ref<Object> buttonA, buttonB, buttonX, buttonY;
    Ref<Object> buttonUP, buttonDOWN, buttonLEFT, buttonRIGHT;
    Ref<Object> buttonLB, buttonRB, buttonBACK, buttonSTART;
    Ref<Object> buttonANALOG_L, buttonANALOG_R;                  ///< The stick heads.
    Ref<Object> buttonAL_H, buttonAL_V, buttonAR_H, buttonAR_V;  ///< Tapped to rebind an axis.
    Ref<DialogControlRemap> dialog;
    std::vector<Ref<Object>> testModeOnly;
    std::vector<Ref<Object>> remapModeOnly;

    static std::filesystem::path GetInputSaveFolder(int controller);
    /// A failure is logged, and leaves the old file.
    static void SaveControlSettings(int controller);
    /// Without a readable file the bindings stay as they are.
    static void LoadControlSettings(int controller);

    void SetButtonColliders(bool on);
    Task StartInputScanDelayed(AxisEntry* entry, RebindType type, bool allowAnalogButton);

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void HardwareControlUpdate();
    static void ButtonPressAnim(Object& picture);
    static void ButtonReleaseAnim(Object& picture);
    bool HandleJoystickButtonScan(const ScanResult& result);
    bool HandleJoystickAxisScan(const ScanResult& result);
    /// Shows the outcome of the scan; always true.
    bool accept(std::string outcome);

    Vec3 analogLOrigPos{0};
    Vec3 analogROrigPos{0};
    AxisEntry* m_axisConfig = nullptr;  ///< The entry being remapped.
};

}  // namespace zel
