/*
 * Resolves inheritance between definitions and fills in their `$name` parameters.
 * expandInheritance() lets loadChain() collect a definition and its bases, then walks from the
 * instance outward, gathering arguments and running substitute() on the layers that declare
 * parameters. The result is reversed, so that callers can apply the base first and the instance
 * last.
 */
#include "platform/content/parameters.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>

#include "platform/content.h"

namespace zel {
namespace {

// `$size` is a parameter, while `$` alone and `$5` are plain text, because a letter must follow
// the sign.
bool isParameter(const Data& value) {
    return value.isScalar() && value.text().size() > 1 && value.text()[0] == '$' &&
           std::isalpha(static_cast<unsigned char>(value.text()[1]));
}

Data argumentFor(const Data& parameter, const Arguments& arguments) {
    const std::string name = parameter.text().substr(1);
    if (const auto argument = arguments.find(name); argument != arguments.end()) return argument->second;
    std::vector<std::string> known;
    for (const auto& [key, value] : arguments) known.push_back(key);
    parameter.fail(fmt::format("unknown parameter '{}'{}", name, suggestNearest(name, known)));
}

/// A key or item whose parameter has no value is left out. `<<` splices a map into a map.
Data substitute(const Data& data, const Arguments& arguments) {
    // The argument goes in as it is and is not searched for further parameters.
    if (isParameter(data)) return argumentFor(data, arguments);
    if (data.isList()) {
        std::vector<Data> items;
        for (const Data& item : data.items()) {
            // An item that was written empty stays; one that became empty through its parameter is
            // dropped.
            if (Data filled = substitute(item, arguments); filled || !item) items.push_back(std::move(filled));
        }
        return data.withItems(std::move(items));
    }
    if (!data.isMap()) return data;

    std::vector<Data::Entry> entries;
    for (const auto& [key, value] : data.entries()) {
        const Data filled = substitute(value, arguments);
        if (key == "<<") {
            entries.insert(entries.end(), filled.entries().begin(), filled.entries().end());
        } else if (filled || !value) {
            entries.emplace_back(key, filled);
        }
    }
    return data.withEntries(std::move(entries));
}

std::vector<DefinitionLayer> loadChain(const Data& definition, std::string_view baseKey, std::string_view kind) {
    std::vector<DefinitionLayer> chain{{"", definition}};
    while (const Data base = chain.back().definition[baseKey]) {
        // The first layer has no name, so a cycle may need one extra turn to show. If `a` is based
        // on `b` and `b` on `a`, starting from `a` collects "", `b`, `a`, and the second `b`
        // fails.
        if (std::ranges::find(chain, base.text(), &DefinitionLayer::name) != chain.end()) {
            base.fail(fmt::format("'{}' inherits from itself", base.text()));
        }
        chain.push_back({base.text(), content::load(kind, base.text(), base)});
    }
    return chain;
}

}  // namespace

std::vector<DefinitionLayer> expandInheritance(const Data& definition, std::string_view baseKey,
                                               std::string_view kind) {
    std::vector<DefinitionLayer> chain = loadChain(definition, baseKey, kind);
    // Levels count outward, so "below" means nearer the outermost base. If a base lists `size`
    // under `params`, the key `size` in a definition that inherits from it is an argument and not
    // a key of its own.
    const auto isDeclaredBelow = [&](std::size_t level, const std::string& key) {
        return std::any_of(chain.begin() + static_cast<std::ptrdiff_t>(level) + 1, chain.end(),
                           [&](const DefinitionLayer& layer) {
                               const Data declared = layer.definition["params"];
                               return std::ranges::count(declared.entries(), key, &Data::Entry::first) > 0;
                           });
    };

    // From the instance down to the outermost base: the first to give a parameter a value wins.
    Arguments arguments;
    for (std::size_t level = 0; level < chain.size(); ++level) {
        Data& layer = chain[level].definition;
        const Data declared = layer["params"];
        // emplace() ignores a name that is already present. With `size: 3` in the instance and a
        // default of 1 in its base, the 3 is stored first and `$size` becomes 3.
        for (const auto& [key, fallback] : declared.entries()) arguments.emplace(key, fallback);
        // This must come before the keys are sorted below, so that a value handed on to a base
        // already has this layer's parameters filled in. In a layer without `params`, `$size`
        // remains text.
        if (declared) layer = substitute(layer, arguments);

        std::vector<Data::Entry> own;
        for (const auto& [key, value] : layer.entries()) {
            if (key == "params" || key == baseKey) continue;
            if (isDeclaredBelow(level, key)) {
                arguments.emplace(key, value);
            } else {
                own.emplace_back(key, value);
            }
        }
        layer = layer.withEntries(std::move(own));
    }
    std::ranges::reverse(chain);
    return chain;
}

}  // namespace zel
