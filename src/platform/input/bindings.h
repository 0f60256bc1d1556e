#pragma once

#include <optional>

#include "platform/input.h"

namespace zel {

struct InputConfiguration {
    std::string name;
    std::vector<AxisEntry> entries;
};

/// All that the controller file holds.
struct Bindings {
    std::array<std::string, 4> defaults;  ///< Each player's configuration.
    std::vector<InputConfiguration> configurations;

    static Bindings fromContent(const Data& data);
    /// Empty, and logged, if any of it is unreadable.
    static std::optional<Bindings> fromXml(std::string_view xml);
    std::string toXml() const;
};

}  // namespace zel
