#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

/// Keeps empty pieces.
std::vector<std::string> splitText(std::string_view text, char separator);
/// Nothing unless the whole text is a plain decimal that fits.
std::optional<int> parseInt(std::string_view text);
/// "1,300".
std::string groupedText(int value);
std::string inCapitals(std::string text);

}  // namespace zel
