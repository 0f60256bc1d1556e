/*
 * Turns the stored progress into one line of text for the cloud, and back. Both directions follow
 * recordLayout, so the fields and their order agree: ";" parts the fields, "-" the lists within a
 * field, and "," the values. Reading takes two passes: RecordReader checks every field and queues
 * its writes, and only when the whole record has passed are they carried out, flushed and followed
 * by InitPlayStats. A refused record therefore leaves the local progress as it was.
 */
#include <charconv>
#include <cmath>
#include <set>

#include "platform/settings.h"
#include "state/game_data.h"
#include "state/save/record_layout.h"
#include "state/text.h"

namespace zel {
namespace {

using Texts = std::vector<std::string>;

std::string written(int value) {
    return std::to_string(value);
}

std::string written(std::string value) {
    return value;
}

/// Seven significant digits, with neither sign nor exponent, since "-" separates the chapters.
std::string written(float value) {
    // Zero has no finite logarithm, so it cannot go through the next step.
    if (value == 0) return "0";
    // The larger the value, the fewer the decimals: 83.25 gets 5, is written as "83.25000" and
    // trimmed to "83.25". At least one is kept so that the trimming stops at the point; with none,
    // "1000000" would shrink to "1".
    const int decimals = std::max(6 - static_cast<int>(std::floor(std::log10(static_cast<double>(value)))), 1);
    std::string text = fmt::format("{:.{}f}", value, decimals);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string written(const RecordField& field) {
    Texts lists;
    for (const Texts& suffixes : field.lists) {
        Texts values;
        for (const std::string& suffix : suffixes) {
            // The type that the key returns selects the overload, so numbers and texts share this
            // loop.
            values.push_back(std::visit([&](const auto& key) { return written(key.get(suffix)); }, field.key));
        }
        lists.push_back(fmt::to_string(fmt::join(values, ",")));
    }
    return fmt::to_string(fmt::join(lists, "-"));
}

std::optional<int> parsed(const keys::IntKey&, const std::string& text) {
    return parseInt(text);
}

std::optional<float> parsed(const keys::FloatKey&, const std::string& text) {
    float value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be consumed, so "12x" is refused and not read as 12.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::optional<std::string> parsed(const keys::TextKey&, const std::string& text) {
    return text;
}

bool isNumber(const std::string& text) {
    return parsed(keys::FloatKey{}, text).has_value();
}

/// Collects a record's values, so that none is stored before all have been checked.
class RecordReader {
public:
    bool readField(const RecordField& field, const std::string& text) {
        if (field.lists.size() > 1) return readChapters(field, text);
        const Texts values = splitText(text, ',');
        // A field with a single list needs exactly as many values as the layout names. The size is
        // compared first because readList indexes the values without a check.
        return values.size() == field.lists.front().size() && readList(field, field.lists.front(), values);
    }

    void store() const {
        for (const auto& write : writes) write();
    }

private:
    bool readChapters(const RecordField& field, const std::string& text) {
        const Texts entries = splitText(text, '-');
        if (entries.size() != field.lists.size()) return false;
        const bool holdsUnlockFlags = std::holds_alternative<keys::IntKey>(field.key);
        for (std::size_t chapter = 0; chapter < entries.size(); ++chapter) {
            const Texts values = splitText(entries[chapter], ',');
            // Comes before any skipping, so text that is not a number refuses the record even in a
            // chapter whose values would not be used.
            if (!entries[chapter].empty() && !std::ranges::all_of(values, isNumber)) return false;
            const bool isShort = values.size() < field.lists[chapter].size();
            // Given 15 flags for a chapter of 20 missions, the chapter is skipped here and in
            // every chaptered field read later, so its flags and its times stay consistent. This
            // relies on the flags coming first in the layout: in a field of another type, a short
            // list refuses the record unless its chapter is already skipped.
            if (isShort && holdsUnlockFlags) skippedChapters.insert(chapter);
            if (skippedChapters.contains(chapter)) continue;
            if (isShort || !readList(field, field.lists[chapter], values)) return false;
        }
        return true;
    }

    bool readList(const RecordField& field, const Texts& suffixes, const Texts& values) {
        for (std::size_t index = 0; index < suffixes.size(); ++index) {
            const auto readValue = [&](const auto& key) {
                const auto value = parsed(key, values[index]);
                if (!value || !key.accepts(*value)) return false;
                // The key, value and suffix are captured by copy, because the write runs from
                // store, after this loop has ended.
                writes.emplace_back([key, value, suffix = suffixes[index]] { key.set(*value, suffix); });
                return true;
            };
            if (!std::visit(readValue, field.key)) return false;
        }
        return true;
    }

    std::vector<std::function<void()>> writes;
    std::set<std::size_t> skippedChapters;  ///< Those with too few unlock flags keep their local progress.
};

}  // namespace

std::string GameDataScript::GetAllPrefsData() {
    Texts fields;
    for (const RecordField& field : recordLayout()) fields.push_back(written(field));
    return fmt::to_string(fmt::join(fields, ";"));
}

bool GameDataScript::ParseCloudData(std::string_view record) {
    const std::vector<RecordField> layout = recordLayout();
    const Texts fields = splitText(record, ';');
    if (fields.size() != layout.size()) {
        log::warning("Cloud record refused: it has {} fields instead of {}", fields.size(), layout.size());
        return false;
    }
    RecordReader reader;
    for (std::size_t index = 0; index < layout.size(); ++index) {
        if (reader.readField(layout[index], fields[index])) continue;
        log::warning("Cloud record refused: field {} is malformed", index);
        return false;
    }
    reader.store();
    settings::flush();
    InitPlayStats();
    return true;
}

}  // namespace zel
