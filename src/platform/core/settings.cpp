/*
 * Keeps the player's settings as typed values in memory and stores them as a sealed text file.
 * Constructing `Store` loads the file, or its previous copy if the file is refused. The setters
 * and removers change only the map, so nothing reaches the disk until `flush`, which `Run` calls
 * when focus is lost and on quitting.
 */
#include "platform/settings.h"

#include <charconv>
#include <map>
#include <optional>
#include <variant>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/run.h"

// The file has one line for each key, "type<TAB>key<TAB>value", and a last line with a checksum of the rest.

namespace zel::settings {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// The order must match the alternatives of `Value`, since `serialise` picks the name by the
// variant's index.
constexpr std::string_view typeNames[] = {"int", "float", "string"};

std::string escaped(std::string_view text) {
    std::string result;
    for (const unsigned char byte : text) {
        // Tabs and line breaks separate the fields, so they must not appear inside one. The
        // percent sign is escaped as well to keep the text reversible: "50%" becomes "50%25".
        result += byte < ' ' || byte == '%' ? fmt::format("%{:02x}", byte) : std::string(1, static_cast<char>(byte));
    }
    return result;
}

std::string unescaped(std::string_view text) {
    std::string result;
    for (std::size_t index = 0; index < text.size(); ++index) {
        unsigned char byte = static_cast<unsigned char>(text[index]);
        // A percent sign without two characters after it is kept as it stands.
        if (byte == '%' && index + 2 < text.size()) {
            std::from_chars(text.data() + index + 1, text.data() + index + 3, byte, 16);
            index += 2;
        }
        result += static_cast<char>(byte);
    }
    return result;
}

std::string valueToText(const Value& value) {
    // For a float this gives the shortest text that reads back as the same value.
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

template <class Number>
std::optional<Value> parseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text, so "12x" and an empty text are refused.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional<Value>(number) : std::nullopt;
}

std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // The separator is removed along with the piece. Without one the piece is all of the text, and
    // the minimum keeps the removal from running past the end.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

std::optional<Values> parse(std::string_view contents) {
    const std::optional<std::string_view> intact = files::unsealed(contents);
    if (!intact) return std::nullopt;
    std::string_view body = *intact;

    Values values;
    while (!body.empty()) {
        std::string_view line = takeUntil(body, '\n');
        const std::string_view type = takeUntil(line, '\t');
        const std::string_view key = takeUntil(line, '\t');
        std::optional<Value> value;
        if (type == "int") value = parseNumber<int>(line);
        if (type == "float") value = parseNumber<float>(line);
        if (type == "string") value = unescaped(line);
        // One bad line refuses the whole file, which makes `loadWithFallback` turn to the previous
        // copy instead of losing single settings silently.
        if (!value) return std::nullopt;
        values[unescaped(key)] = *value;
    }
    return values;
}

std::string serialise(const Values& values) {
    std::string body;
    // The map is sorted by key, so equal settings give equal text whatever order they were set in.
    // `flush` depends on this for its comparison.
    for (const auto& [key, value] : values) {
        body += fmt::format("{}\t{}\t{}\n", typeNames[value.index()], escaped(key), escaped(valueToText(value)));
    }
    return files::sealed(body);
}

struct Store : System {
    Store() {
        // `file` and `values` are initialised before this body runs. The values are replaced only
        // after a complete parse, so they stay empty if both copies are refused.
        files::loadWithFallback(file, [this](std::string_view contents) {
            std::optional<Values> parsed = parse(contents);
            if (parsed) values = std::move(*parsed);
            return parsed.has_value();
        });
    }

    std::filesystem::path file = files::userFolder() / "settings.txt";
    Values values;
    // Loading does not fill this in, so the first flush of a run writes the file even if nothing
    // has changed.
    std::string lastWritten;
};

Values& values() {
    return runSystem<Store>().values;
}

template <class V>
V get(std::string_view key, V fallback) {
    const auto entry = values().find(key);
    // A value held under another type counts as absent: after `setInt` with 3, `getFloat` of that
    // key returns its fallback and not 3.
    const V* held = entry == values().end() ? nullptr : std::get_if<V>(&entry->second);
    return held ? *held : fallback;
}

}  // namespace

int getInt(std::string_view key, int fallback) {
    return get(key, fallback);
}

float getFloat(std::string_view key, float fallback) {
    return get(key, fallback);
}

std::string getString(std::string_view key, std::string_view fallback) {
    return get(key, std::string(fallback));
}

void setInt(std::string_view key, int value) {
    // Any value already under the key is replaced, whatever its type was.
    values()[std::string(key)] = value;
}

void setFloat(std::string_view key, float value) {
    values()[std::string(key)] = value;
}

void setString(std::string_view key, std::string_view value) {
    values()[std::string(key)] = std::string(value);
}

bool has(std::string_view key) {
    return values().contains(key);
}

void remove(std::string_view key) {
    values().erase(std::string(key));
}

void removeAll() {
    values().clear();
}

std::string text(std::string_view key) {
    const auto entry = values().find(key);
    return entry == values().end() ? "" : valueToText(entry->second);
}

bool flush() {
    Store& store = runSystem<Store>();
    std::string contents = serialise(store.values);
    if (contents == store.lastWritten) return true;
    if (!files::replace(store.file, contents)) return false;
    // This is updated only after a successful write, so a failed flush is tried again by the next
    // one.
    store.lastWritten = std::move(contents);
    return true;
}

}  // namespace zel::settings
