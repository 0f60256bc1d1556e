#include "platform/phone/cloud_folder.h"

#include <iomanip>
#include <sstream>

#include "platform/files.h"

namespace zel::cloud {
namespace {

std::filesystem::path fileOf(std::string_view name) {
    return files::userFolder() / "cloud" / std::filesystem::path(name).filename();
}

bool store(std::string_view name, std::string_view contents) {
    std::error_code reportedByReplace;
    std::filesystem::create_directories(fileOf(name).parent_path(), reportedByReplace);
    return files::replace(fileOf(name), contents);
}

/// One line with the revision, the played milliseconds, the length of the bytes and the description; then the bytes.
std::optional<StoredGame> parseGame(std::string_view contents) {
    std::istringstream stream{std::string(contents)};
    StoredGame stored;
    std::int64_t played = 0;
    std::size_t length = 0;
    stream >> stored.game.revision >> played >> length >> std::quoted(stored.game.description);
    if (stream.get() != '\n') return std::nullopt;
    stored.game.playedTime = std::chrono::milliseconds(played);
    stored.bytes.assign(std::istreambuf_iterator<char>(stream), {});
    if (stored.bytes.size() != length) return std::nullopt;
    return stored;
}

}  // namespace

StoredGame loadGame(const std::string& name) {
    std::optional<StoredGame> parsed;
    files::loadWithFallback(fileOf(name),
                            [&](std::string_view contents) { return (parsed = parseGame(contents)).has_value(); });
    StoredGame stored = parsed.value_or(StoredGame{});
    stored.game.name = name;
    return stored;
}

bool storeGame(const StoredGame& stored) {
    std::ostringstream stream;
    stream << stored.game.revision << ' ' << stored.game.playedTime.count() << ' ' << stored.bytes.size() << ' '
           << std::quoted(stored.game.description) << '\n'
           << stored.bytes;
    return store(stored.game.name, stream.str());
}

void removeGame(const std::string& name) {
    std::error_code mayBeAbsent;
    std::filesystem::remove(fileOf(name + ".previous"), mayBeAbsent);
    std::filesystem::remove(fileOf(name), mayBeAbsent);
}

Table loadTable(std::string_view name) {
    Table table;
    files::loadWithFallback(fileOf(name), [&](std::string_view contents) {
        std::istringstream stream{std::string(contents)};
        Table parsed;
        std::string id;
        while (stream >> std::quoted(id)) {
            if (!(stream >> parsed[id])) return false;
        }
        table = std::move(parsed);
        return true;
    });
    return table;
}

bool storeTable(std::string_view name, const Table& table) {
    std::ostringstream stream;
    for (const auto& [id, value] : table) stream << std::quoted(id) << ' ' << value << '\n';
    return store(name, stream.str());
}

}  // namespace zel::cloud
