/*
 * Keeps a label in step with one binding and replaces that binding from an input scan. The entry
 * is looked up by configuration and axis name on creation, and again when configurations load or
 * this one changes. A press starts a task that waits a frame and then scans, and the handler for
 * the rebind type writes the result straight into the shared entry. Every accepted result,
 * including one with no input, redraws the label.
 */
#include "player/pad/setup/rebind_pad_keys.h"

namespace zel {

void RebindPadKeys::describe(Type<RebindPadKeys>& type) {
    using Self = RebindPadKeys;
    type.field("m_keyDescription", &Self::m_keyDescription).required();
    type.field("m_inputConfigName", &Self::m_inputConfigName);
    type.field("m_axisConfigName", &Self::m_axisConfigName);
    type.field("m_cancelButton", &Self::m_cancelButton);
    type.field("m_timeout", &Self::m_timeout);
    type.field("m_changePositiveKey", &Self::m_changePositiveKey);
    type.field("m_changeAltKey", &Self::m_changeAltKey);
    type.field("m_allowAnalogButton", &Self::m_allowAnalogButton);
    type.field("m_rebindType", &Self::m_rebindType);
    type.field("m_joystick", &Self::m_joystick);
    type.message("Clicked", &Self::ButtonDown);  // The key cursor sends no press of its own.
}

void RebindPadKeys::onCreate() {
    InitializeAxisConfig();
    input::configurationsLoaded().subscribe(*this, [this] { InitializeAxisConfig(); });
    input::configurationChanged().subscribe(*this, [this](const std::string& name) { HandleConfigurationDirty(name); });
}

void RebindPadKeys::InitializeAxisConfig() {
    m_axisConfig = input::findEntry(m_inputConfigName, m_axisConfigName);
    if (!m_axisConfig) {
        // The null entry stays in m_axisConfig, and StartInputScanDelayed checks for it before a
        // handler can use it.
        m_keyDescription->text.clear();
        log::error("Input configuration '{}' does not exist or axis '{}' does not exist", m_inputConfigName,
                   m_axisConfigName);
    } else if (m_rebindType == RebindType::GamepadAxis) {
        m_keyDescription->text = rebinding::axisLabel(*m_axisConfig);
    } else {
        m_keyDescription->text = rebinding::keyLabel(GetCurrentKeyCode());
    }
}

void RebindPadKeys::HandleConfigurationDirty(const std::string& configuration) {
    if (configuration == m_inputConfigName) InitializeAxisConfig();
}

Task RebindPadKeys::StartInputScanDelayed() {
    co_await nextFrame();
    // Checked after the wait, so a scan begun during that frame also counts. The label has not yet
    // been replaced by dots.
    if (input::isScanning() || !m_axisConfig) co_return;
    m_keyDescription->text = "...";
    // Indexed by RebindType, so the order must stay Keyboard, GamepadButton, GamepadAxis.
    constexpr std::array handlers{&RebindPadKeys::HandleKeyScan, &RebindPadKeys::HandleJoystickButtonScan,
                                  &RebindPadKeys::HandleJoystickAxisScan};
    input::startScan(*this,
                     {rebinding::scanKinds(m_rebindType, m_allowAnalogButton), m_joystick, m_timeout, m_cancelButton},
                     std::bind_front(handlers[static_cast<int>(m_rebindType)], this));
}

bool RebindPadKeys::HandleKeyScan(const ScanResult& result) {
    // This is a range test, so it relies on the order of the KeyCode values.
    const bool isSystemKey = result.key >= KeyCode::RightCommand && result.key <= KeyCode::RightWindows;
    if (isSystemKey || result.key >= KeyCode::JoystickButton0) return false;
    // With no key the old binding stays, and the next line puts its name back in place of the
    // dots.
    if (result.key != KeyCode::None) chosenKey() = rebinding::keyToStore(result.key);
    m_keyDescription->text = rebinding::keyLabel(GetCurrentKeyCode());
    return true;
}

bool RebindPadKeys::HandleJoystickButtonScan(const ScanResult& result) {
    if (result.kind == ScanKind::joystickAxis) {
        rebinding::bindAnalogButton(*m_axisConfig, result);
    } else if (result.kind != ScanKind::none) {
        if (!rebinding::suitsPadButton(result.key)) return false;
        // An entry that was an analog button must change type here, or the label below would go on
        // showing its axis.
        m_axisConfig->type = InputType::Button;
        chosenKey() = rebinding::keyToStore(result.key);
    }
    // Chosen by the entry's type, not by the result, because a scan without input leaves either
    // kind of binding in place.
    m_keyDescription->text = m_axisConfig->type == InputType::AnalogButton ? rebinding::analogButtonLabel(*m_axisConfig)
                                                                           : rebinding::keyLabel(GetCurrentKeyCode());
    return true;
}

bool RebindPadKeys::HandleJoystickAxisScan(const ScanResult& result) {
    if (result.joystickAxis >= 0) rebinding::bindAxis(*m_axisConfig, result);
    m_keyDescription->text = rebinding::axisLabel(*m_axisConfig);
    return true;
}

// Returns a reference into the entry, so assigning to it rebinds. The default flags pick
// `positive`. The entry must not be null.
KeyCode& RebindPadKeys::chosenKey() const {
    if (m_changePositiveKey) return m_changeAltKey ? m_axisConfig->altPositive : m_axisConfig->positive;
    return m_changeAltKey ? m_axisConfig->altNegative : m_axisConfig->negative;
}

KeyCode RebindPadKeys::GetCurrentKeyCode() const {
    return m_rebindType == RebindType::GamepadAxis ? KeyCode::None : chosenKey();
}

}  // namespace zel
