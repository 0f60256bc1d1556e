#pragma once

#include <string>
#include <variant>
#include <vector>

#include "state/save/keys.h"

namespace zel {

/// One of the ";"-separated fields of the cloud record.
struct RecordField {
    /// What a value must be, beyond being of its key's type.
    enum class Check { none, stamp, span, words, armorKind, positive };
    using Suffixes = std::vector<std::string>;

    std::variant<keys::IntKey, keys::FloatKey, keys::TextKey> key;
    Check check = Check::none;
    /// Lists are separated by "-" and their values by ",". Each value has its suffix to the key here.
    std::vector<Suffixes> lists{{""}};
};

/// The fields in order. The builder and the parser both follow it.
std::vector<RecordField> recordLayout();

}  // namespace zel
