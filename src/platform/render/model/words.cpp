/*
 * Cuts a line at its spaces and hands the words out in order. `next` and a successful `take` move
 * the position, while `peek` and `atNumbers` only look. Numbers come as groups joined by commas
 * within one word, and the readers for them all end in `numbersIn`, which checks both the format
 * and how many there are.
 */
#include "platform/render/model/words.h"

#include <fmt/format.h>

#include <charconv>

namespace zel {
namespace {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // Running up to and including the size keeps an empty last part: "1," gives "1" and "", and
    // `numbersIn` then refuses it.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace

// The words are views, so the text they were cut from has to outlive them. Empty words from
// doubled spaces are dropped.
Words::Words(const Data& line) : source(line), words(split(line.text(), ' ')) {
    std::erase(words, "");
}

std::string_view Words::peek(std::size_t ahead) const {
    return position + ahead < words.size() ? words[position + ahead] : std::string_view{};
}

std::string_view Words::next() {
    if (atEnd()) source.fail(fmt::format("'{}' ends too early", source.text()));
    return words[position++];
}

bool Words::take(std::string_view word) {
    if (peek() != word) return false;
    ++position;
    return true;
}

// Tests the characters only; "1-2" passes here and fails once `numbersIn` reads it.
bool Words::atNumbers() const {
    return !atEnd() && peek().find_first_not_of("0123456789.,-") == std::string_view::npos;
}

int Words::count(int least, int most) {
    const float value = number();
    // Compared before the cast drops the fraction: with a most of 4, 4.5 fails and 3.5 becomes 3.
    if (value < least || value > most) source.fail(fmt::format("expected a count from {} to {}", least, most));
    return static_cast<int>(value);
}

Vec3 Words::vector() {
    const std::string_view group = next();
    const std::vector<float> values = numbersIn(group, 1, 3);
    if (values.size() == 2) source.fail(fmt::format("expected one number or three, not '{}'", group));
    return values.size() == 1 ? Vec3{values[0]} : Vec3{values[0], values[1], values[2]};
}

std::vector<float> Words::numbersIn(std::string_view group, std::size_t least, std::size_t most) const {
    std::vector<float> values;
    for (const std::string_view part : split(group, ',')) {
        float value = 0;
        const auto [stop, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The number must fill its part, so "2m" fails. `from_chars` also accepts "inf" and "nan",
        // which the last test turns away.
        if (error != std::errc{} || stop != part.data() + part.size() || !std::isfinite(value)) {
            source.fail(fmt::format("expected numbers, not '{}'", group));
        }
        values.push_back(value);
    }
    if (values.size() < least || values.size() > most) {
        source.fail(fmt::format("expected {} to {} numbers, not '{}'", least, most, group));
    }
    return values;
}

void Words::failUnknown(std::string_view what, std::string_view word, std::vector<std::string> valid) const {
    source.fail(fmt::format("unknown {} '{}'{}", what, word, suggestNearest(word, valid)));
}

}  // namespace zel
