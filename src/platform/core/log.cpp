/*
 * Prints lines to stderr and counts how often each distinct text was written, so that `count` can
 * total the lines containing a phrase. One mutex guards both the printing and the remembered
 * lines.
 */
#include "platform/log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <string>

#include "platform/core/log_history.h"

namespace zel::log {
namespace {

constexpr std::size_t mostLinesRemembered = 20000;

std::mutex guard;
std::map<std::string, int, std::less<>> timesWritten;
std::vector<std::string> errorLines;

}  // namespace

void write(Level level, std::string_view line) {
    const std::scoped_lock lock(guard);
    const char* prefix = level == Level::error ? "error: " : (level == Level::warning ? "warning: " : "");
    std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);

    if (const auto known = timesWritten.find(line); known != timesWritten.end()) {
        ++known->second;
    } else if (timesWritten.size() < mostLinesRemembered) {
        timesWritten.emplace(line, 1);
        if (level == Level::error) errorLines.emplace_back(line);
    }
}

int count(std::string_view text) {
    const std::scoped_lock lock(guard);
    int total = 0;
    for (const auto& [line, times] : timesWritten) {
        if (line.find(text) != std::string::npos) total += times;
    }
    return total;
}

std::vector<std::string> errors() {
    const std::scoped_lock lock(guard);
    // The list is copied under the lock, so the caller can read it while others write.
    return errorLines;
}

void forget() {
    const std::scoped_lock lock(guard);
    timesWritten.clear();
    errorLines.clear();
}

}  // namespace zel::log
