/*
 * Finds content by kind and name in the configured folders and hands it out parsed. The first
 * request for a kind scans its subfolder of each content folder into a shelf, a map from name to
 * file; later requests reuse it, and parsed files are cached by path. itemOf() is the lookup
 * behind load() and pathOf(), and reports unknown or ambiguous names at the place that used them.
 * config() goes past the shelves and tries `config.yaml` in each folder in turn.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/content.h"
#include "platform/files.h"
#include "platform/run.h"

namespace zel::content {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view setSuffix = ".set.yaml";

struct Item {
    fs::path file;
    bool isInSet = false;
    fs::path rival;  ///< Another file that claims the same name.
};

using Shelf = std::map<std::string, Item, std::less<>>;

std::string readOrFail(const fs::path& file) {
    std::optional<std::string> text = files::read(file);
    if (!text) throw ContentError(fmt::format("{}: cannot be read", file.string()));
    return std::move(*text);
}

/// Found without parsing, so that a set costs nothing until one of its items is used.
std::vector<std::string> topLevelKeys(const fs::path& file) {
    std::vector<std::string> keys;
    std::istringstream lines(readOrFail(file));
    for (std::string line; std::getline(lines, line);) {
        // A key counts if it starts in the first column with a letter, digit or underscore, which
        // passes over indented lines, comments and list items. `oak: {size: 2}` gives `oak`, cut
        // at the first colon.
        const bool isKey = !line.empty() && (std::isalnum(static_cast<unsigned char>(line[0])) || line[0] == '_');
        if (isKey) keys.push_back(line.substr(0, line.find(':')));
    }
    return keys;
}

Shelf scan(const fs::path& folder) {
    Shelf shelf;
    const auto add = [&](const std::string& name, const Item& item) {
        // The first file keeps the name and a repeat is noted as its rival. The error waits for
        // itemOf(), so a clash stops only those who ask for that name.
        if (const auto [entry, isNew] = shelf.emplace(name, item); !isNew) entry->second.rival = item.file;
    };
    // With an error code, opening a missing folder gives an empty range instead of an exception,
    // so a content folder may lack a kind.
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        if (entry.path().string().ends_with(setSuffix)) {
            for (const std::string& key : topLevelKeys(entry.path())) add(key, {entry.path(), true});
        } else {
            // The subfolder plays no part in the name: `trees/oak.yaml` becomes `oak`.
            add(entry.path().stem().string(), {entry.path()});
        }
    }
    return shelf;
}

/// Names only ever select from what a scan found, so none can lead out of the content folders.
class Library final : public System {
public:
    // The reference stays valid after the lock is released, because shelves are added but not
    // changed or removed, and a std::map does not move its elements.
    const Shelf& shelf(std::string_view kind) {
        const std::scoped_lock lock(guard);
        if (const auto known = shelves.find(kind); known != shelves.end()) return known->second;
        Shelf merged;
        // merge() leaves names that are already present, so an earlier content folder overrides a
        // later one without the two becoming rivals.
        for (const fs::path& folder : Run::current().options().contentFolders) merged.merge(scan(folder / kind));
        return shelves.emplace(kind, std::move(merged)).first->second;
    }

    // Keyed by file and not by item, so the items of one set share a single parse.
    Data parsed(const fs::path& file) {
        const std::scoped_lock lock(guard);
        if (const auto known = documents.find(file.native()); known != documents.end()) return known->second;
        return documents.emplace(file.native(), Data::parse(readOrFail(file), file.string())).first->second;
    }

private:
    std::mutex guard;  // Sound is synthesised on a thread of its own.
    std::map<std::string, Shelf, std::less<>> shelves;
    std::map<std::string, Data> documents;
};

const Item& itemOf(std::string_view kind, std::string_view name, const Data& usedAt) {
    const Shelf& shelf = runSystem<Library>().shelf(kind);
    const auto entry = shelf.find(name);
    if (entry == shelf.end()) {
        // names() takes the library's lock again, which works because shelf() has released it by
        // now.
        usedAt.fail(fmt::format("there is no '{}' among the {}{}", name, kind, suggestNearest(name, names(kind))));
    }
    const Item& item = entry->second;
    if (!item.rival.empty()) {
        usedAt.fail(fmt::format("'{}' is in both {} and {}", name, item.file.string(), item.rival.string()));
    }
    return item;
}

}  // namespace

// A name with a rival counts as existing, although load() and pathOf() fail for it.
bool exists(std::string_view kind, std::string_view name) {
    return runSystem<Library>().shelf(kind).contains(name);
}

Data load(std::string_view kind, std::string_view name, const Data& usedAt) {
    const Item& item = itemOf(kind, name, usedAt);
    const Data document = runSystem<Library>().parsed(item.file);
    // A set is a map from item names to definitions, so just the part under this name is returned.
    return item.isInSet ? document[name] : document;
}

fs::path pathOf(std::string_view kind, std::string_view name, const Data& usedAt) {
    return itemOf(kind, name, usedAt).file;
}

std::vector<std::string> names(std::string_view kind) {
    std::vector<std::string> all;
    for (const auto& [name, item] : runSystem<Library>().shelf(kind)) all.push_back(name);
    return all;
}

std::string config(std::string_view dottedKey) {
    for (const fs::path& folder : Run::current().options().contentFolders) {
        std::error_code error;
        if (!fs::exists(folder / "config.yaml", error)) continue;
        Data value = runSystem<Library>().parsed(folder / "config.yaml");
        std::istringstream keys{std::string(dottedKey)};
        // `window.title` steps from the document to `window` and then to `title`. If that ends
        // without a value, the next folder is tried.
        for (std::string key; std::getline(keys, key, '.');) value = value[key];
        if (value) return value.text();
    }
    return "";
}

bool folderExists() {
    return std::ranges::any_of(Run::current().options().contentFolders, [](const fs::path& folder) {
        std::error_code error;
        return fs::is_directory(folder, error);
    });
}

}  // namespace zel::content
