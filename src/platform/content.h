#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/data.h"

/// The text files that the game is made of.
///
/// A kind is a folder of `content/` ("prefabs", "sounds", ...). Within it an item is known by its bare name, whatever
/// sub-folder it lies in: `name.yaml` holds one item, and `anything.set.yaml` holds one for each top-level key.
namespace zel::content {

bool exists(std::string_view kind, std::string_view name);
/// Parsed on first use. Throws `ContentError`, blaming `usedAt` for an unknown name.
Data load(std::string_view kind, std::string_view name, const Data& usedAt = {});
/// The file of an item that is not YAML, such as an icon.
std::filesystem::path pathOf(std::string_view kind, std::string_view name, const Data& usedAt = {});
/// Sorted.
std::vector<std::string> names(std::string_view kind);

/// A value of `content/config.yaml`, such as "links.store"; empty if it is not set.
std::string config(std::string_view dottedKey);
bool folderExists();

/// The content folder beside the installed program, or else the one in the source tree.
std::filesystem::path defaultFolder();

}  // namespace zel::content
