#pragma once

#include <map>

#include "platform/services.h"

/// The files of `cloud/` in the user folder.
namespace zel::cloud {

struct StoredGame {
    services::SavedGame game;
    std::string bytes;
};

/// An empty game if there is none that can be read.
StoredGame loadGame(const std::string& name);
bool storeGame(const StoredGame& stored);
void removeGame(const std::string& name);

/// A number for each identifier.
using Table = std::map<std::string, std::int64_t, std::less<>>;

Table loadTable(std::string_view name);
bool storeTable(std::string_view name, const Table& table);

}  // namespace zel::cloud
