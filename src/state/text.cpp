/*
 * Small text helpers that keep no state.
 */
#include "state/text.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

namespace zel {

std::vector<std::string> splitText(std::string_view text, char separator) {
    // Starting with one piece makes empty text give one empty piece, and "a,,b" give "a", "" and
    // "b".
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The second test rejects "12x", where parsing stops early.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::string groupedText(int value) {
    if (value / 1000 == 0) return std::to_string(value);
    // The remainder drops its sign and keeps its zeros: -1005 gives "-1,005".
    return fmt::format("{},{:03}", groupedText(value / 1000), std::abs(value % 1000));
}

std::string inCapitals(std::string text) {
    // The inner cast matters because toupper is undefined for negative values.
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace zel
