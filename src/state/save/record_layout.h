#pragma once

#include <string>
#include <variant>
#include <vector>

#include "state/save/keys.h"

namespace zel {

/// One of the ";"-separated fields of the cloud record.
struct RecordField {
    using Suffixes = std::vector<std::string>;

    std::variant<keys::IntKey, keys::FloatKey, keys::TextKey> key;
    /// Lists are separated by "-" and their values by ",". Each value has its suffix to the key here.
    std::vector<Suffixes> lists{{""}};
};

/// The fields in order. The builder and the parser both follow it.
std::vector<RecordField> recordLayout();

}  // namespace zel
