/*
 * Keeps saved games and number tables as sealed text files. Storing writes a body, seals it and
 * replaces the file; loading unseals it and hands it to a parser, which refuses a malformed body
 * with nullopt. If nothing can be read, the caller gets default contents and no error.
 */
#include "platform/phone/cloud_folder.h"

#include <iomanip>
#include <sstream>

#include "platform/files.h"

namespace zel::cloud {
namespace {

// Just the last part of the name counts: "a/b" and "b" share one file.
std::filesystem::path fileOf(std::string_view name) {
    return files::userFolder() / "cloud" / std::filesystem::path(name).filename();
}

// Every file has a checksum: one wrong digit in a date would let an old save replace a newer one.
bool store(std::string_view name, std::string_view body) {
    return files::replace(fileOf(name), files::sealed(body));
}

template <class Contents>
Contents load(std::string_view name, std::optional<Contents> (*parse)(std::string_view)) {
    std::optional<Contents> parsed;
    files::loadWithFallback(fileOf(name), [&](std::string_view contents) {
        const std::optional<std::string_view> body = files::unsealed(contents);
        // The parser's verdict counts too: a body with a good checksum that does not parse is
        // turned down like a damaged one.
        return body && (parsed = parse(*body));
    });
    return parsed.value_or(Contents{});
}

/// One line with the revision, the played milliseconds, the length of the bytes and the description; then the bytes.
std::optional<StoredGame> parseGame(std::string_view contents) {
    std::istringstream stream{std::string(contents)};
    StoredGame stored;
    std::int64_t played = 0;
    std::size_t length = 0;
    stream >> stored.game.revision >> played >> length >> std::quoted(stored.game.description);
    // This also catches a bad header field, since get() returns end-of-file on a failed stream.
    // The bytes start right after the newline and may hold anything.
    if (stream.get() != '\n') return std::nullopt;
    stored.game.playedTime = std::chrono::milliseconds(played);
    stored.bytes.assign(std::istreambuf_iterator<char>(stream), {});
    if (stored.bytes.size() != length) return std::nullopt;
    return stored;
}

std::optional<Table> parseTable(std::string_view contents) {
    std::istringstream stream{std::string(contents)};
    Table table;
    std::string id;
    while (stream >> std::quoted(id)) {
        // One identifier without a number rejects the whole table.
        if (!(stream >> table[id])) return std::nullopt;
    }
    return table;
}

}  // namespace

StoredGame loadGame(const std::string& name) {
    StoredGame stored = load(name, parseGame);
    // The file does not hold the name, so even an empty game gets it here and can be stored again.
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
    // The older copy goes first, so that an interruption cannot leave it as the only one.
    std::filesystem::remove(fileOf(name + ".previous"), mayBeAbsent);
    std::filesystem::remove(fileOf(name), mayBeAbsent);
}

Table loadTable(std::string_view name) {
    return load(name, parseTable);
}

bool storeTable(std::string_view name, const Table& table) {
    std::ostringstream stream;
    for (const auto& [id, value] : table) stream << std::quoted(id) << ' ' << value << '\n';
    return store(name, stream.str());
}

}  // namespace zel::cloud
