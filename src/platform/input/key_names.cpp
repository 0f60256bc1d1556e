/*
 * Translates between key codes, their names and SDL's scancodes. One table, built at the first use
 * and constant afterwards, holds the names by code and the codes by scancode. Irregular keys are
 * listed by hand, while letters, numbered rows, mouse buttons and pad buttons are filled in by
 * loops. A name is looked up by searching that same table, so both directions always agree.
 * KeyCode::None stands for whatever is unknown or out of range.
 */
#include "platform/input/key_names.h"

#include <SDL.h>

namespace zel {
namespace {

struct NamedKey {
    const char* name;
    int code;
    SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;  ///< None for a sign that has no key of its own.
};

// Holds the keys that fit no numbered row. The two zeros are here because SDL puts 0 after 9, on
// the keypad as well. A scancode leads to one code only, so the left GUI key gives LeftWindows,
// and LeftCommand has a name but no scancode.
constexpr NamedKey namedKeys[] = {
    {"None", 0},
    {"Backspace", 8, SDL_SCANCODE_BACKSPACE},
    {"Tab", 9, SDL_SCANCODE_TAB},
    {"Clear", 12, SDL_SCANCODE_CLEAR},
    {"Return", 13, SDL_SCANCODE_RETURN},
    {"Pause", 19, SDL_SCANCODE_PAUSE},
    {"Escape", 27, SDL_SCANCODE_ESCAPE},
    {"Space", 32, SDL_SCANCODE_SPACE},
    {"Exclaim", 33},
    {"DoubleQuote", 34},
    {"Hash", 35},
    {"Dollar", 36},
    {"Ampersand", 38},
    {"Quote", 39, SDL_SCANCODE_APOSTROPHE},
    {"LeftParen", 40},
    {"RightParen", 41},
    {"Asterisk", 42},
    {"Plus", 43},
    {"Comma", 44, SDL_SCANCODE_COMMA},
    {"Minus", 45, SDL_SCANCODE_MINUS},
    {"Period", 46, SDL_SCANCODE_PERIOD},
    {"Slash", 47, SDL_SCANCODE_SLASH},
    {"Alpha0", 48, SDL_SCANCODE_0},
    {"Colon", 58},
    {"Semicolon", 59, SDL_SCANCODE_SEMICOLON},
    {"Less", 60, SDL_SCANCODE_NONUSBACKSLASH},
    {"Equals", 61, SDL_SCANCODE_EQUALS},
    {"Greater", 62},
    {"Question", 63},
    {"At", 64},
    {"LeftBracket", 91, SDL_SCANCODE_LEFTBRACKET},
    {"Backslash", 92, SDL_SCANCODE_BACKSLASH},
    {"RightBracket", 93, SDL_SCANCODE_RIGHTBRACKET},
    {"Caret", 94},
    {"Underscore", 95},
    {"BackQuote", 96, SDL_SCANCODE_GRAVE},
    {"Delete", 127, SDL_SCANCODE_DELETE},
    {"Keypad0", 256, SDL_SCANCODE_KP_0},
    {"KeypadPeriod", 266, SDL_SCANCODE_KP_PERIOD},
    {"KeypadDivide", 267, SDL_SCANCODE_KP_DIVIDE},
    {"KeypadMultiply", 268, SDL_SCANCODE_KP_MULTIPLY},
    {"KeypadMinus", 269, SDL_SCANCODE_KP_MINUS},
    {"KeypadPlus", 270, SDL_SCANCODE_KP_PLUS},
    {"KeypadEnter", 271, SDL_SCANCODE_KP_ENTER},
    {"KeypadEquals", 272, SDL_SCANCODE_KP_EQUALS},
    {"UpArrow", 273, SDL_SCANCODE_UP},
    {"DownArrow", 274, SDL_SCANCODE_DOWN},
    {"RightArrow", 275, SDL_SCANCODE_RIGHT},
    {"LeftArrow", 276, SDL_SCANCODE_LEFT},
    {"Insert", 277, SDL_SCANCODE_INSERT},
    {"Home", 278, SDL_SCANCODE_HOME},
    {"End", 279, SDL_SCANCODE_END},
    {"PageUp", 280, SDL_SCANCODE_PAGEUP},
    {"PageDown", 281, SDL_SCANCODE_PAGEDOWN},
    {"F13", 294, SDL_SCANCODE_F13},
    {"F14", 295, SDL_SCANCODE_F14},
    {"F15", 296, SDL_SCANCODE_F15},
    {"Numlock", 300, SDL_SCANCODE_NUMLOCKCLEAR},
    {"CapsLock", 301, SDL_SCANCODE_CAPSLOCK},
    {"ScrollLock", 302, SDL_SCANCODE_SCROLLLOCK},
    {"RightShift", 303, SDL_SCANCODE_RSHIFT},
    {"LeftShift", 304, SDL_SCANCODE_LSHIFT},
    {"RightControl", 305, SDL_SCANCODE_RCTRL},
    {"LeftControl", 306, SDL_SCANCODE_LCTRL},
    {"RightAlt", 307, SDL_SCANCODE_RALT},
    {"LeftAlt", 308, SDL_SCANCODE_LALT},
    {"RightCommand", 309},
    {"LeftCommand", 310},
    {"LeftWindows", 311, SDL_SCANCODE_LGUI},
    {"RightWindows", 312, SDL_SCANCODE_RGUI},
    {"AltGr", 313, SDL_SCANCODE_MODE},
    {"Help", 315, SDL_SCANCODE_HELP},
    {"Print", 316, SDL_SCANCODE_PRINTSCREEN},
    {"SysReq", 317, SDL_SCANCODE_SYSREQ},
    {"Break", 318},
    {"Menu", 319, SDL_SCANCODE_APPLICATION},
};

struct KeyTable {
    // Full size from the start, because add and name index it without growing it. An empty string
    // marks a code without a name.
    std::vector<std::string> names = std::vector<std::string>(keyCodeCount);
    // The braces fill it with zeros, which is KeyCode::None, so scancodes that are not listed give
    // None.
    std::array<KeyCode, SDL_NUM_SCANCODES> byScancode{};

    KeyTable() {
        for (const NamedKey& key : namedKeys) add(key.name, key.code, key.scancode);
        // The name has the capital letter but the code is that of the small one: C gets 99, the
        // code of 'c'. SDL's letter scancodes follow one another from A.
        for (int n = 0; n < 26; ++n) add(std::string(1, static_cast<char>('A' + n)), 'a' + n, SDL_SCANCODE_A + n);
        addRow("Alpha", 9, '1', SDL_SCANCODE_1);
        // Keypad1 to Keypad9 take 257 to 265, between Keypad0 and KeypadPeriod in the list above.
        addRow("Keypad", 9, 257, SDL_SCANCODE_KP_1);
        // Ends at F12 with code 293. The codes go on with F13 at 294, but SDL's scancodes do not,
        // so the later ones are listed by hand.
        addRow("F", 12, 282, SDL_SCANCODE_F1);
        // Mouse and pad buttons have no scancode, so only their names are entered.
        for (int n = 0; n < mouseButtonCount; ++n) name(mouseButton(n)) = fmt::format("Mouse{}", n);
        for (int n = 0; n < input::buttonsPerPad; ++n) {
            name(input::joystickButton(n)) = fmt::format("JoystickButton{}", n);
            for (int pad = 0; pad < input::padCount; ++pad) {
                // Pads count from 1 in names but from 0 in code: pad 0 and button 3 give
                // Joystick1Button3.
                name(padButton(pad, n)) = fmt::format("Joystick{}Button{}", pad + 1, n);
            }
        }
    }

    std::string& name(KeyCode key) { return names[static_cast<int>(key)]; }

    void add(std::string keyName, int code, int scancode) {
        names[code] = std::move(keyName);
        // Without this test, signs that have no key would claim the entry for SDL's unknown
        // scancode, and unknown keys would then read as one of them.
        if (scancode != SDL_SCANCODE_UNKNOWN) byScancode[scancode] = static_cast<KeyCode>(code);
    }

    /// Keys numbered from 1.
    void addRow(std::string_view stem, int count, int firstCode, int firstScancode) {
        for (int n = 0; n < count; ++n) add(fmt::format("{}{}", stem, n + 1), firstCode + n, firstScancode + n);
    }
};

const KeyTable& table() {
    // Built on the first call, which the language makes happen once even if several threads ask
    // together.
    static const KeyTable keys;
    return keys;
}

KeyCode offset(KeyCode first, int steps) {
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

}  // namespace

KeyCode keyAtScancode(int scancode) {
    return scancode >= 0 && scancode < SDL_NUM_SCANCODES ? table().byScancode[scancode] : KeyCode::None;
}

KeyCode mouseButton(int button) {
    return button >= 0 && button < mouseButtonCount ? offset(KeyCode::Mouse0, button) : KeyCode::None;
}

bool isMouseButton(KeyCode key) {
    // Relies on the mouse codes standing together right before JoystickButton0 in the enum.
    return key >= KeyCode::Mouse0 && key < KeyCode::JoystickButton0;
}

KeyCode padButton(int pad, int button) {
    // The codes run pad after pad, so button 2 of pad 1 lies buttonsPerPad + 2 steps after the
    // first. Nothing is checked here, unlike in mouseButton, so the caller has to keep both
    // numbers in range.
    return offset(KeyCode::Joystick1Button0, pad * input::buttonsPerPad + button);
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

KeyCode input::joystickButton(int button) {
    return button >= 0 && button < buttonsPerPad ? offset(KeyCode::JoystickButton0, button) : KeyCode::None;
}

std::string input::keyName(KeyCode key) {
    const auto code = static_cast<std::size_t>(key);
    // A code without a name is given as None, a word that keyNamed can read back.
    return code < keyCodeCount && !table().names[code].empty() ? table().names[code] : "None";
}

KeyCode input::keyNamed(std::string_view name) {
    const auto& names = table().names;
    const auto match = std::ranges::find_if(names, [&](auto& each) { return equalIgnoringCase(each, name); });
    // The empty name is excluded because it would match the first code that has no name.
    return name.empty() || match == names.end() ? KeyCode::None : static_cast<KeyCode>(match - names.begin());
}

Key Key::fromContent(const Data& name) {
    if (!name) return {};
    const KeyCode code = input::keyNamed(name.text());
    // keyNamed gives None both for that word and for an unknown name, so only the text can tell
    // the two apart.
    if (code == KeyCode::None && name.text() != "None") {
        name.fail(fmt::format("unknown key '{}'{}", name.text(), suggestNearest(name.text(), table().names)));
    }
    return {code};
}

std::string Key::toText() const {
    return input::keyName(code);
}

}  // namespace zel
