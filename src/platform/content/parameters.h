#pragma once

#include <map>

#include "platform/content/data.h"

namespace zel {

using Arguments = std::map<std::string, Data, std::less<>>;

/// One definition of an inheritance chain, with its parameters filled in and without the keys that only set those of
/// its base.
struct DefinitionLayer {
    std::string name;  ///< Of the prefab or scene; empty for the definition that the chain was asked for.
    Data definition;
};

/// Follows `baseKey` ("prefab" or "extends") through the content of `kind`. The outermost base comes first.
std::vector<DefinitionLayer> expandInheritance(const Data& definition, std::string_view baseKey, std::string_view kind);

}  // namespace zel
