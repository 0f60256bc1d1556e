#pragma once

#include <fmt/format.h>

#include "platform/content/data.h"

namespace zel {

/// Begins the text of a fault that lies in the content, and not in the code.
inline constexpr std::string_view badContentMark = "bad content: ";

inline std::string faultText(std::string_view place, const std::exception& error) {
    return fmt::format("{}{}: {}", dynamic_cast<const ContentError*>(&error) ? badContentMark : "", place,
                       error.what());
}

}  // namespace zel
