/*
 * Saves the player's files so that a crash or a full disk does not cost the last good copy.
 * `replace` writes a staged file, syncs it, keeps the present file as the previous one and then
 * renames the staged one into place. `loadWithFallback` goes the other way, trying the file and
 * then its previous copy and renaming what is refused. `sealed` and `unsealed` let a caller notice
 * a file that was cut short or changed.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/log.h"
#include "platform/run.h"

namespace zel::files {
namespace {

namespace fs = std::filesystem;

fs::path withSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

std::string checksumLine(std::string_view body) {
    std::uint32_t sum = 2166136261;
    for (const unsigned char byte : body) sum = (sum ^ byte) * 16777619;
    // The sum is padded to eight digits, so the line has the same length for every body.
    // `unsealed` relies on that to find where the body ends.
    return fmt::format("checksum\t{:08x}\n", sum);
}

bool writeAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        // A signal may interrupt a write before anything is written, which is no failure. A short
        // write only moves the start of what remains.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool writeAndSync(const fs::path& file, std::string_view contents) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    const bool isOnDisk = writeAll(descriptor, contents) && ::fsync(descriptor) == 0;
    // `close` stands first so that the descriptor is released even when writing failed.
    return ::close(descriptor) == 0 && isOnDisk;
}

/// A second name for the present file, so that there is no moment without one. Where links are not to be had, a copy.
void keepAsPrevious(const fs::path& file) {
    std::error_code error;
    const fs::path staged = withSuffix(file, ".previous.tmp");
    // A staged name left by an interrupted save would make the linking fail.
    fs::remove(staged, error);
    fs::create_hard_link(file, staged, error);
    if (error) fs::copy_file(file, staged, error);
    // If there is no file yet, both link and copy fail, and an older previous copy stays as it is.
    if (!error) fs::rename(staged, withSuffix(file, ".previous"), error);
}

// Syncing a file does not make its name durable; the folder that holds the renamed entries must be
// synced too.
void syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

void setAside(const fs::path& file) {
    std::error_code error;
    fs::path aside = withSuffix(file, ".damaged");
    // Earlier damaged files are kept: the names run ".damaged", ".damaged2", ".damaged3" and so
    // on.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = withSuffix(file, fmt::format(".damaged{}", number));
    fs::rename(file, aside, error);
    log::error("{} is damaged; {}", file.string(),
               error ? "it cannot be set aside: " + error.message() : "set aside as " + aside.filename().string());
}

}  // namespace

const fs::path& userFolder() {
    return Run::current().options().userFolder;
}

fs::path defaultUserFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "zelmarin";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/zelmarin";
}

std::optional<std::string> read(const fs::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::string contents;
    char buffer[16384];
    ssize_t count = 0;
    while ((count = ::read(descriptor, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR)) {
        if (count > 0) contents.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(descriptor);
    // The loop ends with 0 at the end of the file and with a negative count on an error, in which
    // case the part already read is dropped.
    return count == 0 ? std::optional(std::move(contents)) : std::nullopt;
}

bool replace(const fs::path& file, std::string_view contents) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    const fs::path staged = withSuffix(file, ".tmp");
    bool isDone = writeAndSync(staged, contents);
    if (isDone) {
        // This waits until the new contents are on disk, so a failed write leaves both the file
        // and its previous copy untouched.
        keepAsPrevious(file);
        isDone = ::rename(staged.c_str(), file.c_str()) == 0;
    }
    if (!isDone) {
        log::error("Failed to save {}: {}", file.string(), std::strerror(errno));
        ::unlink(staged.c_str());
        return false;
    }
    syncFolder(file.parent_path());
    return true;
}

std::string sealed(std::string_view body) {
    return std::string(body) + checksumLine(body);
}

std::optional<std::string_view> unsealed(std::string_view contents) {
    // The footer takes 18 bytes: "checksum", a tab, eight digits and a line break. The view
    // returned points into `contents`, which must outlive it.
    const std::size_t footerSize = checksumLine("").size();
    if (contents.size() < footerSize) return std::nullopt;
    const std::string_view body = contents.substr(0, contents.size() - footerSize);
    return contents.ends_with(checksumLine(body)) ? std::optional(body) : std::nullopt;
}

bool loadWithFallback(const fs::path& file, const std::function<bool(std::string_view)>& accept) {
    for (const fs::path& candidate : {file, withSuffix(file, ".previous")}) {
        std::error_code ignored;
        // A missing file is passed over, while one that cannot be read is set aside like one that
        // `accept` refuses.
        if (!fs::exists(candidate, ignored)) continue;
        const std::optional<std::string> contents = read(candidate);
        if (contents && accept(*contents)) {
            if (candidate != file) log::warning("Using the previous copy of {}", file.string());
            return true;
        }
        setAside(candidate);
    }
    return false;
}

}  // namespace zel::files
