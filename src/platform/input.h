#pragma once

#include <filesystem>
#include <functional>

#include "platform/scene.h"

namespace zel {

/// A key, a mouse button or a pad button. Content and the controller file know it by name. Only the codes that code
/// mentions are listed; `input::keyNamed` knows them all.
enum class KeyCode {
    None = 0,
    Backspace = 8,
    Return = 13,
    Escape = 27,
    Space = 32,
    K = 107,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    RightCommand = 309,
    LeftCommand = 310,
    LeftWindows = 311,
    RightWindows = 312,
    Mouse0 = 323,
    Mouse1 = 324,
    JoystickButton0 = 330,   ///< Twenty buttons, of any pad.
    Joystick1Button0 = 350,  ///< Twenty buttons for each of four pads.
};

/// A key as a field that content sets by name.
struct Key {
    KeyCode code = KeyCode::None;

    static Key fromContent(const Data& name);
    std::string toText() const;
};

enum class InputType { Button, MouseAxis, DigitalAxis, AnalogAxis, RemoteAxis, RemoteButton, AnalogButton };

/// One named control of a configuration. A change to a field counts from the next frame.
struct AxisEntry {
    std::string name;
    std::string description;
    KeyCode positive = KeyCode::None;
    KeyCode altPositive = KeyCode::None;
    KeyCode negative = KeyCode::None;
    KeyCode altNegative = KeyCode::None;
    float deadZone = 0;
    float gravity = 1;
    float sensitivity = 1;
    bool snap = false;
    bool invert = false;
    InputType type = InputType::Button;
    int axis = 0;      ///< 0..9.
    int joystick = 0;  ///< 0..3.

    bool operator==(const AxisEntry&) const = default;
};

/// Flags: join them with `|`.
enum class ScanKind { none = 0, key = 2, joystickButton = 4, joystickAxis = 8, mouseAxis = 16 };

constexpr ScanKind operator|(ScanKind a, ScanKind b) {
    return static_cast<ScanKind>(static_cast<int>(a) | static_cast<int>(b));
}

struct ScanSettings {
    ScanKind kinds = ScanKind::none;
    int joystick = 0;
    float timeout = 6;        ///< Unscaled seconds.
    std::string cancelEntry;  ///< Empty for none.
};

/// As it stands here after a time-out or a cancel.
struct ScanResult {
    ScanKind kind = ScanKind::none;
    KeyCode key = KeyCode::None;
    int joystick = -1;
    int joystickAxis = -1;
    float axisValue = 0;
    int mouseAxis = -1;
};

/// Edges ("pressed", "released") hold for one whole frame.
namespace input {

constexpr int padCount = 4;
constexpr int buttonsPerPad = 20;
constexpr int axesPerPad = 10;

// Raw keys and pads. Pad buttons and axes are numbered as in SDL's standard controller layout.

bool isKeyHeld(KeyCode key);
bool wasKeyPressed(KeyCode key);
bool wasKeyReleased(KeyCode key);
/// The code of that button on any pad.
KeyCode joystickButton(int button);
/// -1..1; 0 for an axis or a pad that is not there.
float rawAxis(int axis, int pad = 0);

std::string keyName(KeyCode key);
/// Without regard to case; `None` for an unknown name.
KeyCode keyNamed(std::string_view name);

// Player one's entries. An unknown name reads idle, and so does every entry during a scan and in the frame it ends.

float axis(std::string_view entry);
bool isHeld(std::string_view entry);
bool wasPressed(std::string_view entry);
bool wasReleased(std::string_view entry);

/// The live entry, or null. The pointer stays good for the whole run, across `load` too.
AxisEntry* findEntry(std::string_view configuration, std::string_view entry);

/// Offers candidates to `accept` each frame until it takes one. It ends a running scan, and ends with its owner.
void startScan(Component& owner, ScanSettings settings, std::function<bool(const ScanResult&)> accept);
bool isScanning();

/// Writes all configurations as XML, creating the folder first. A failure is logged.
bool save(const std::filesystem::path& file);
/// Replaces all configurations. Nothing changes if the file is missing, or if it and its previous copy are unreadable.
bool load(const std::filesystem::path& file);

Signal<>& configurationsLoaded();
/// Raised with the configuration's name at the start of the frame after one of its entries was changed, other than by a
/// scan's handler.
Signal<std::string>& configurationChanged();

}  // namespace input
}  // namespace zel
