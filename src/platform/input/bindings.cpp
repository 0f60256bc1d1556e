/*
 * Carries the players' input entries between three forms: the game's content data, the controller
 * XML file and the Bindings struct. One list of fields, in forEachField, drives reading from
 * content, reading from XML and writing to XML, so element names and content keys stay the same.
 * For each field, written and parse pick the conversion from its static type. Both readers build a
 * fresh Bindings, and the XML reader hands it over only if every entry it reads is readable, so
 * callers never see half a file.
 */
#include "platform/input/bindings.h"

#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "platform/input/key_names.h"

namespace zel {
namespace {

// A name's position is the value of its InputType: written indexes by the enum, and both readers
// cast a position back. Reordering one without the other would silently change types, as
// DigitalAxis stands at 2.
constexpr std::array<std::string_view, 7> typeNames{"Button",     "MouseAxis",    "DigitalAxis", "AnalogAxis",
                                                    "RemoteAxis", "RemoteButton", "AnalogButton"};
// The position is the player's index in Bindings::defaults, so there must not be more attributes
// here than that array has places.
constexpr std::array defaultAttributes{"playerOneDefault", "playerTwoDefault", "playerThreeDefault",
                                       "playerFourDefault"};
constexpr const char* rootElement = "Input";
constexpr const char* configurationElement = "InputConfiguration";
constexpr const char* entryElement = "AxisConfiguration";

/// In the order of the file.
template <class Entry, class Visitor>
void forEachField(Entry& entry, Visitor visit) {
    // A field added here is read and written in the XML at once, but the content reader also needs
    // its key in allowKeys. The entry's name is left out because it is an attribute in XML and a
    // map key in content.
    visit("description", entry.description);
    visit("positive", entry.positive);
    visit("altPositive", entry.altPositive);
    visit("negative", entry.negative);
    visit("altNegative", entry.altNegative);
    visit("deadZone", entry.deadZone);
    visit("gravity", entry.gravity);
    visit("sensitivity", entry.sensitivity);
    visit("snap", entry.snap);
    visit("invert", entry.invert);
    visit("type", entry.type);
    visit("axis", entry.axis);
    visit("joystick", entry.joystick);
}

template <class V>
std::string written(const V& value) {
    if constexpr (std::is_same_v<V, KeyCode>) {
        return input::keyName(value);
    } else if constexpr (std::is_same_v<V, InputType>) {
        return std::string(typeNames[static_cast<int>(value)]);
    } else if constexpr (std::is_same_v<V, float>) {
        // Seven significant digits: 0.1f becomes 0.1 and 3.0f becomes 3. Very small values get an
        // exponent, such as 1E-05, which from_chars reads back.
        return fmt::format("{:.7G}", value);
    } else {
        // Covers strings, whole numbers and bools. A bool comes out as true or false, the two
        // words that parse accepts.
        return fmt::format("{}", value);
    }
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For blank text find_first_not_of gives npos, which min cuts to the full length, so
    // everything is removed.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // On an empty view find_last_not_of gives npos, and adding 1 wraps it to 0, so the result is
    // empty. For "Tab \n" it gives 2, and the first 3 characters stay.
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

/// False if the text is unreadable.
template <class V>
bool parse(std::string_view text, V& value) {
    const std::string_view word = trimmed(text);
    const auto isWord = [&](std::string_view name) { return equalIgnoringCase(name, word); };
    if constexpr (std::is_same_v<V, std::string>) {
        // Takes the text and not the trimmed word, so a description keeps its outer blanks.
        value = text;
    } else if constexpr (std::is_same_v<V, KeyCode>) {
        value = input::keyNamed(word);
    } else if constexpr (std::is_same_v<V, InputType>) {
        const auto name = std::ranges::find_if(typeNames, isWord);
        // An unknown type name reads as Button and does not count as unreadable, just as an
        // unknown key name reads as KeyCode::None.
        value = name == typeNames.end() ? InputType::Button : static_cast<InputType>(name - typeNames.begin());
    } else if constexpr (std::is_same_v<V, bool>) {
        value = isWord("true");
        // Anything but the two words is unreadable, though value has been set to false by then.
        return value || isWord("false");
    } else {
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The end must be reached, so "1.5x" is refused, as is "1.5" for a whole number.
        // from_chars accepts "inf" and "nan" for a float, which isfinite turns away.
        return error == std::errc{} && end == word.data() + word.size() && std::isfinite(value);
    }
    return true;
}

// Goes through all fields even after a bad one, so that the log names every problem of the entry
// at once. The result is empty if there was at least one.
std::optional<AxisEntry> readEntry(pugi::xml_node element) {
    AxisEntry entry{.name = element.attribute("name").value()};
    bool readable = true;
    forEachField(entry, [&](const char* name, auto& value) {
        const pugi::xml_node field = element.child(name);
        // A missing element keeps the default from AxisEntry. One that is there but empty is still
        // parsed, which fails for a number or a bool.
        if (!field || parse(field.text().get(), value)) return;
        log::error("The controller file has an unreadable '{}' in '{}'", name, entry.name);
        readable = false;
    });
    // The game looks these up in tables.
    if (entry.axis < 0 || entry.axis >= input::axesPerPad || entry.joystick < 0 || entry.joystick >= input::padCount) {
        log::error("The controller file has an axis or joystick out of range in '{}'", entry.name);
        readable = false;
    }
    return readable ? std::optional(entry) : std::nullopt;
}

AxisEntry readEntry(const std::string& name, const Data& data) {
    data.allowKeys({"description", "positive", "altPositive", "negative", "altNegative", "deadZone", "gravity",
                    "sensitivity", "snap", "invert", "type", "axis", "joystick"});
    AxisEntry entry{.name = name};
    forEachField(entry, [&]<class V>(const char* key, V& value) {
        // An absent key leaves the default of AxisEntry in place.
        if (!data[key]) return;
        if constexpr (std::is_same_v<V, KeyCode>) {
            // Read through Key because Key::fromContent fails on an unknown name, where the XML
            // reader would settle for None.
            value = data[key].as<Key>().code;
        } else if constexpr (std::is_same_v<V, InputType>) {
            value = static_cast<InputType>(data[key].choice(typeNames));
        } else {
            value = data[key].as<V>();
        }
    });
    return entry;
}

}  // namespace

Bindings Bindings::fromContent(const Data& data) {
    data.allowKeys({"defaults", "configurations"});
    Bindings bindings;
    auto defaults = data.require("defaults").as<std::vector<std::string>>();
    // Makes the list exactly as long as the array, since the move below writes every element it is
    // given. One name leaves the other three players empty, and a fifth would be dropped.
    defaults.resize(bindings.defaults.size());
    std::ranges::move(defaults, bindings.defaults.begin());
    for (const auto& [name, entries] : data["configurations"].entries()) {
        // The reference holds only until the next emplace_back, which may move the vector's
        // elements, so it is used within this round alone.
        InputConfiguration& configuration = bindings.configurations.emplace_back(InputConfiguration{name});
        for (const auto& [entry, fields] : entries.entries()) configuration.entries.push_back(readEntry(entry, fields));
    }
    return bindings;
}

std::optional<Bindings> Bindings::fromXml(std::string_view xml) {
    pugi::xml_document document;
    // By default pugixml drops text made of blanks only. The extra flag keeps it where it is an
    // element's sole child, so a description of one blank survives saving and loading.
    const auto parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    const pugi::xml_node root = document.child(rootElement);
    // Both are checked because pugixml keeps what it had parsed before an error, so a root can
    // exist in a broken file.
    if (!parsed || !root) {
        log::error("The controller file is unreadable: {}", parsed ? "it holds something else" : parsed.description());
        return std::nullopt;
    }

    Bindings bindings;
    for (std::size_t player = 0; player < defaultAttributes.size(); ++player) {
        // A missing attribute reads as an empty string, which leaves that player without a
        // configuration.
        bindings.defaults[player] = root.attribute(defaultAttributes[player]).value();
    }
    for (const pugi::xml_node group : root.children(configurationElement)) {
        InputConfiguration configuration{group.attribute("name").value()};
        // The null node after the last sibling has an empty name, which ends the loop.
        for (auto node = group.child(entryElement); node.name() == std::string_view(entryElement);
             node = node.next_sibling()) {
            const std::optional<AxisEntry> entry = readEntry(node);
            if (!entry) return std::nullopt;
            configuration.entries.push_back(*entry);
        }
        bindings.configurations.push_back(std::move(configuration));
    }
    // It would leave the player without any control.
    const std::string& played = bindings.defaults.front();
    // An empty default passes, and the defaults of the other players are not checked.
    if (!played.empty() && std::ranges::count(bindings.configurations, played, &InputConfiguration::name) == 0) {
        log::error("The controller file lacks player one's configuration '{}'", played);
        return std::nullopt;
    }
    return bindings;
}

// Writes what fromXml reads. Every field is written, even one that equals its default, so a saved
// file keeps its meaning if the defaults in AxisEntry change.
std::string Bindings::toXml() const {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    declaration.append_attribute("standalone") = "yes";

    pugi::xml_node root = document.append_child(rootElement);
    for (std::size_t player = 0; player < defaultAttributes.size(); ++player) {
        root.append_attribute(defaultAttributes[player]) = defaults[player].c_str();
    }
    for (const InputConfiguration& configuration : configurations) {
        pugi::xml_node group = root.append_child(configurationElement);
        group.append_attribute("name") = configuration.name.c_str();
        for (const AxisEntry& entry : configuration.entries) {
            pugi::xml_node element = group.append_child(entryElement);
            element.append_attribute("name") = entry.name.c_str();
            forEachField(entry, [&](const char* name, const auto& value) {
                // The temporary string lives until the end of the statement, and pugixml copies
                // the text into the document, so the pointer need not last longer.
                element.append_child(name).text() = written(value).c_str();
            });
        }
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

}  // namespace zel
