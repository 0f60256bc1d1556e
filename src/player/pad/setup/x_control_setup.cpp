/*
 * Mirrors the pad on a picture each frame while remap mode is off, and runs scans that change its
 * bindings. A scan task waits a frame, remembers the entry, opens the dialog and passes the result
 * to a button or an axis handler. Both handlers edit the shared entry in place and finish through
 * `accept`, which shows the outcome and sends the dialog away. Nothing reaches the disk until
 * SaveControlSettings is called.
 */
#include "player/pad/setup/x_control_setup.h"

#include "platform/files.h"

namespace zel {
namespace {

using Setup = XControlSetup;

constexpr std::string_view fileName = "input_config.xml";
constexpr const char* timeoutText = "Scan timeout";
constexpr float scanSeconds = 6;
constexpr float outcomeSeconds = 1;
constexpr float stickTravel = 0.15f;
constexpr float pressedScale = 0.8f;

struct PicturedButton {
    std::string_view field;
    Ref<Object> Setup::*picture;
    std::string_view entry;
};

// One table drives the field registration, the colliders and the mirroring, so a row added here
// takes part in all three. The entry names must match those in the input configuration.
constexpr PicturedButton picturedButtons[] = {
    {"buttonLEFT", &Setup::buttonLEFT, "DPAD_LEFT"},
    {"buttonRIGHT", &Setup::buttonRIGHT, "DPAD_RIGHT"},
    {"buttonUP", &Setup::buttonUP, "DPAD_UP"},
    {"buttonDOWN", &Setup::buttonDOWN, "DPAD_DOWN"},
    {"buttonA", &Setup::buttonA, "Submit"},
    {"buttonB", &Setup::buttonB, "Cancel"},
    {"buttonX", &Setup::buttonX, "XB"},
    {"buttonY", &Setup::buttonY, "YB"},
    {"buttonLB", &Setup::buttonLB, "LB"},
    {"buttonRB", &Setup::buttonRB, "RB"},
    {"buttonBACK", &Setup::buttonBACK, "BACK"},
    {"buttonSTART", &Setup::buttonSTART, "START"},
};

}  // namespace

void XControlSetup::describe(Type<XControlSetup>& type) {
    for (const PicturedButton& button : picturedButtons) type.field(button.field, button.picture).required();
    type.field("buttonANALOG_L", &Setup::buttonANALOG_L).required();
    type.field("buttonANALOG_R", &Setup::buttonANALOG_R).required();
    type.field("buttonAL_H", &Setup::buttonAL_H).required();
    type.field("buttonAL_V", &Setup::buttonAL_V).required();
    type.field("buttonAR_H", &Setup::buttonAR_H).required();
    type.field("buttonAR_V", &Setup::buttonAR_V).required();
    type.field("dialog", &Setup::dialog).required();
    type.field("testModeOnly", &Setup::testModeOnly);
    type.field("remapModeOnly", &Setup::remapModeOnly);
    type.shared("isRemapMode", isRemapMode);
}

// Controller 0 gets the folder "Controller_0" below the user folder.
std::filesystem::path XControlSetup::GetInputSaveFolder(int controller) {
    return files::userFolder() / fmt::format("Controller_{}", controller);
}

void XControlSetup::SaveControlSettings(int controller) {
    input::save(GetInputSaveFolder(controller) / fileName);
}

void XControlSetup::LoadControlSettings(int controller) {
    input::load(GetInputSaveFolder(controller) / fileName);
}

void XControlSetup::onCreate() {
    // These rest positions are the base for every later stick offset, so they are taken before any
    // frame moves the heads.
    analogLOrigPos = buttonANALOG_L->position();
    analogROrigPos = buttonANALOG_R->position();
}

void XControlSetup::onStart() {
    SetButtonColliders(false);
}

void XControlSetup::onFrame() {
    if (!isRemapMode) HardwareControlUpdate();
}

void XControlSetup::SetButtonColliders(bool on) {
    for (const PicturedButton& button : picturedButtons) {
        Object& picture = *(this->*button.picture);
        picture.get<Collider>()->setEnabled(on);
        // Mirroring stops in remap mode, so a button held at the switch would otherwise stay drawn
        // at 0.8 of its size.
        ButtonReleaseAnim(picture);
    }
    for (const Ref<Object>& target : {buttonAL_H, buttonAL_V, buttonAR_H, buttonAR_V}) target->setActive(on);
    for (const Ref<Object>& part : remapModeOnly) part->setActive(on);
    for (const Ref<Object>& part : testModeOnly) part->setActive(!on);
}

void XControlSetup::HardwareControlUpdate() {
    const Vec3 left{input::axis("Horizontal"), input::axis("Vertical"), 0};
    // The right stick's vertical reading is negated, so a reading of 1 shifts its head by -0.15 in
    // y.
    const Vec3 right{input::axis("Horizontal_AnalogR"), -input::axis("Vertical_AnalogR"), 0};
    // Offsets are added to the rest position and not to the current one, so they do not build up
    // from frame to frame.
    buttonANALOG_L->setPosition(analogLOrigPos + left * stickTravel);
    buttonANALOG_R->setPosition(analogROrigPos + right * stickTravel);
    for (const PicturedButton& button : picturedButtons) {
        (input::isHeld(button.entry) ? ButtonPressAnim : ButtonReleaseAnim)(*(this->*button.picture));
    }
}

void XControlSetup::ButtonPressAnim(Object& picture) {
    picture.setLocalScale({pressedScale, pressedScale, 1});
}

void XControlSetup::ButtonReleaseAnim(Object& picture) {
    picture.setLocalScale(Vec3{1});
}

Task XControlSetup::StartInputScanDelayed(AxisEntry* entry, RebindType type, bool allowAnalogButton) {
    co_await nextFrame();
    // A scan already under way keeps its own entry and dialog, because this returns before
    // touching either.
    if (input::isScanning() || !entry) co_return;
    // The handlers dereference this pointer, so it is set before the scan starts.
    m_axisConfig = entry;
    dialog->showDialog(entry->name);
    const auto handler =
        type == RebindType::GamepadAxis ? &Setup::HandleJoystickAxisScan : &Setup::HandleJoystickButtonScan;
    input::startScan(*this, {.kinds = rebinding::scanKinds(type, allowAnalogButton), .timeout = scanSeconds},
                     std::bind_front(handler, this));
}

bool XControlSetup::HandleJoystickButtonScan(const ScanResult& result) {
    // A scan without input leaves the entry unchanged and only reports the timeout.
    if (result.kind == ScanKind::none) return accept(timeoutText);
    if (result.kind == ScanKind::joystickAxis) {
        rebinding::bindAnalogButton(*m_axisConfig, result);
        return accept(rebinding::analogButtonLabel(*m_axisConfig));
    }
    // Refusing a key leaves both the entry and the dialog's question as they were.
    if (!rebinding::suitsPadButton(result.key)) return false;
    m_axisConfig->type = InputType::Button;
    // This screen rebinds only the positive key. Backspace is stored as None, so the dialog then
    // shows an empty outcome.
    m_axisConfig->positive = rebinding::keyToStore(result.key);
    return accept(rebinding::keyLabel(m_axisConfig->positive));
}

bool XControlSetup::HandleJoystickAxisScan(const ScanResult& result) {
    if (result.joystickAxis < 0) return accept(timeoutText);
    log::info("result.joystickAxis {}", result.joystickAxis);
    rebinding::bindAxis(*m_axisConfig, result);
    // The label is read from the entry, so if bindAxis declined the change, the axis it kept is
    // shown.
    return accept(rebinding::axisLabel(*m_axisConfig));
}

bool XControlSetup::accept(std::string outcome) {
    dialog->keyPressedText->text = std::move(outcome);
    // With 1 second passed in, the outcome stays readable for 0.8 seconds before the dialog moves
    // away.
    dialog->hideDialog(outcomeSeconds);
    return true;
}

}  // namespace zel
