/*
 * Gives typed access to the immutable tree that content files are parsed into. Readers go from
 * keys and items down to a scalar's text, which the readInto overloads convert for as() and get().
 * Absent data passes quietly through lookups and fails once a value is demanded of it. Errors all
 * leave through fail, which puts the place of the piece in front.
 */
#include "platform/content/data.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include "platform/content/data_node.h"

namespace zel {
namespace {

// Counts the single-letter insertions, removals and replacements between two words, keeping one
// row of the usual table: "pich" to "pitch" is 1.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t column = 1; column <= b.size(); ++column) {
            const std::size_t replaced = diagonal + (letter != b[column - 1]);
            // The cell's old value is needed as the diagonal of the next column, so it is saved
            // while the new one is written.
            diagonal = std::exchange(row[column], std::min({replaced, row[column] + 1, row[column - 1] + 1}));
        }
    }
    return row.back();
}

// Succeeds only if the number takes up the whole text, so "12px" fails. The plus sign is dropped
// first because from_chars does not accept one.
template <class Number, class... Base>
bool parseWhole(std::string_view text, Number& number, Base... base) {
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

std::string suggestNearest(std::string_view name, std::span<const std::string> valid) {
    // Without candidates min_element would return the end, which must not be dereferenced.
    if (valid.empty()) return "";
    const auto distanceTo = [&](const std::string& candidate) { return editDistance(name, candidate); };
    return fmt::format("; did you mean '{}'?", *std::ranges::min_element(valid, {}, distanceTo));
}

// Like its two siblings below, it works on empty data too; errors are then placed at "content", as
// there is no file.
Data Data::withItems(std::vector<Data> items) const {
    return Data(std::make_shared<Node>(
        Node{Node::Shape::list, node ? node->file : nullptr, node ? node->line : 0, {}, std::move(items), {}}));
}

Data Data::withEntries(std::vector<Entry> entries) const {
    return Data(std::make_shared<Node>(
        Node{Node::Shape::map, node ? node->file : nullptr, node ? node->line : 0, {}, {}, std::move(entries)}));
}

Data Data::withText(std::string text) const {
    return Data(std::make_shared<Node>(
        Node{Node::Shape::scalar, node ? node->file : nullptr, node ? node->line : 0, std::move(text), {}, {}}));
}

Data::operator bool() const {
    return node && node->shape != Node::Shape::nothing;
}

bool Data::isScalar() const {
    return node && node->shape == Node::Shape::scalar;
}

bool Data::isList() const {
    return node && node->shape == Node::Shape::list;
}

bool Data::isMap() const {
    return node && node->shape == Node::Shape::map;
}

// The reference points into the shared node, so it must not outlive the last Data that holds that
// node.
const std::string& Data::text() const {
    if (!isScalar()) fail("expected a single value");
    return node->text;
}

std::span<const Data> Data::items() const {
    if (!*this) return {};
    if (!isList()) fail("expected a list");
    return node->items;
}

std::span<const Data::Entry> Data::entries() const {
    if (!*this) return {};
    if (!isMap()) fail("expected keys with values");
    return node->entries;
}

// An absent key gives empty data, so lookups can be chained, but looking into a scalar or a list
// fails. The first of two equal keys wins.
Data Data::operator[](std::string_view key) const {
    for (const auto& [name, value] : entries()) {
        if (name == key) return value;
    }
    return {};
}

Data Data::require(std::string_view key) const {
    Data value = (*this)[key];
    // A key written with `~` counts as missing too.
    if (!value) fail(fmt::format("'{}' is missing", key));
    return value;
}

void Data::allowKeys(std::initializer_list<std::string_view> keys) const {
    for (const auto& [name, value] : entries()) {
        if (std::ranges::find(keys, name) != keys.end()) continue;
        const std::vector<std::string> valid(keys.begin(), keys.end());
        // Fails on the entry's value, so the message names the line of the unknown key's value and
        // not that of the whole map.
        value.fail(fmt::format("unknown key '{}'{}", name, suggestNearest(name, valid)));
    }
}

// Callers cast the position to an enum or compare it, so the order of `names` carries meaning.
int Data::choice(std::span<const std::string_view> names) const {
    const auto match = std::ranges::find(names, text());
    if (match == names.end()) fail(fmt::format("'{}' is not one of {}", text(), fmt::join(names, ", ")));
    return static_cast<int>(match - names.begin());
}

std::string Data::place() const {
    return node && node->file ? fmt::format("{}:{}", *node->file, node->line) : "content";
}

void Data::fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", place(), problem));
}

void Data::readInto(bool& value) const {
    constexpr std::string_view names[] = {"false", "true"};
    value = choice(names) == 1;
}

void Data::readInto(int& value) const {
    // Numbers too large for an int also end here, since from_chars reports them as errors.
    if (!parseWhole(text(), value)) fail(fmt::format("expected a whole number, not '{}'", text()));
}

void Data::readInto(float& value) const {
    // from_chars reads "inf" and "nan" as numbers, so they are turned away separately.
    if (!parseWhole(text(), value) || !std::isfinite(value)) fail(fmt::format("expected a number, not '{}'", text()));
}

void Data::readInto(std::string& value) const {
    value = text();
}

void Data::readInto(Vec2& value) const {
    if (isScalar()) {
        value = Vec2(as<float>());
        return;
    }
    if (items().size() != 2) fail("expected two numbers");
    value = {items()[0].as<float>(), items()[1].as<float>()};
}

void Data::readInto(Vec3& value) const {
    if (isScalar()) {
        value = Vec3(as<float>());
        return;
    }
    if (items().size() != 3) fail("expected three numbers");
    value = {items()[0].as<float>(), items()[1].as<float>(), items()[2].as<float>()};
}

void Data::readInto(Color& value) const {
    if (isList()) {
        const auto parts = as<std::vector<float>>();
        if (parts.size() != 3 && parts.size() != 4) fail("expected three or four numbers");
        value = {parts[0], parts[1], parts[2], parts.size() == 4 ? parts[3] : 1};
        return;
    }
    const std::string digits = text().substr(text().starts_with('#') ? 1 : 0);
    std::uint32_t packed = 0;
    // Six digits get "ff" added and are opaque: "#ffb830" becomes ffb830ff, or about 1, 0.72, 0.19
    // and 1. The length is checked apart, since a short form such as "fff" would parse as a
    // number.
    if (!parseWhole(digits.size() == 6 ? digits + "ff" : digits, packed, 16) ||
        (digits.size() != 6 && digits.size() != 8)) {
        fail(fmt::format("expected a colour such as \"#ffb830\", not '{}'", text()));
    }
    const auto channel = [&](int shift) { return static_cast<float>((packed >> shift) & 0xff) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace zel
