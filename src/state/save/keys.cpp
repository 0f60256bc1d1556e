/*
 * Reads and writes the settings store through typed keys. Each read is checked by accepts; a value
 * that fails is logged once and replaced in what the caller receives, while the store keeps it
 * until the next set. The setters write what they are given without a check, so a caller with
 * values from outside tests them first, as the cloud reader does.
 */
#include "state/save/keys.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "platform/log.h"
#include "platform/run.h"
#include "platform/settings.h"
#include "state/save/time_text.h"

namespace zel::keys {
namespace {

std::string fullName(std::string_view name, std::string_view suffix) {
    return std::string(name).append(suffix);
}

// The parameter is unsigned because isalnum is undefined for negative char values. The refused
// letters include ";" and ",", which part the cloud record.
bool isWrongInWords(unsigned char letter) {
    return !std::isalnum(letter) && letter != '_' && letter != '-';
}

/// Some keys are read in every frame, and each is reported once.
struct DamagedKeys final : System {
    std::set<std::string> reported;
};

template <class Value>
Value insteadOf(const std::string& key, Value replacement) {
    if (runSystem<DamagedKeys>().reported.insert(key).second) {
        log::warning("The stored value of {} is damaged, and is read as {}", key, replacement);
    }
    return replacement;
}

}  // namespace

int saturatingSum(int a, long long b) {
    // Added in 64 bits and then clamped, so 2,147,483,000 + 1000 gives 2,147,483,647 and does not
    // wrap round.
    return static_cast<int>(std::clamp<long long>(a + b, INT_MIN, INT_MAX));
}

int IntKey::get(std::string_view suffix) const {
    const std::string key = fullName(name, suffix);
    const int value = settings::getInt(key, fallback);
    return accepts(value) ? value : insteadOf(key, fallback);
}

void IntKey::set(int value, std::string_view suffix) const {
    settings::setInt(fullName(name, suffix), value);
}

bool FloatKey::accepts(float value) {
    return std::isfinite(value) && value >= 0;
}

float FloatKey::get(std::string_view suffix) const {
    const std::string key = fullName(name, suffix);
    const float value = settings::getFloat(key, fallback);
    return accepts(value) ? value : insteadOf(key, fallback);
}

void FloatKey::set(float value, std::string_view suffix) const {
    settings::setFloat(fullName(name, suffix), value);
}

bool TextKey::accepts(std::string_view value) const {
    // Stamps and spans contain colons, which words may not, so these forms are checked by parsing
    // them.
    if (form == Form::stamp) return parseStamp(value).has_value();
    if (form == Form::span) return parseSpan(value).has_value();
    return std::ranges::none_of(value, isWrongInWords);
}

std::string TextKey::get(std::string_view suffix) const {
    const std::string key = fullName(name, suffix);
    std::string value = settings::getString(key, fallback);
    if (accepts(value)) return value;
    std::ranges::replace_if(value, isWrongInWords, '_');
    // Words are mended in place, so "zero-a b" reads as "zero-a_b". A stamp or span cannot be
    // mended by letter, and gives way to the fallback.
    return insteadOf(key, form == Form::words ? value : std::string(fallback));
}

void TextKey::set(std::string_view value, std::string_view suffix) const {
    settings::setString(fullName(name, suffix), value);
}

}  // namespace zel::keys
