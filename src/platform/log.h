/*
 * Formats log messages and hands each finished line to write with its level. The info, warning and
 * error templates differ only in that level, and fmt::format_string lets the compiler check the
 * arguments against the format text.
 */
#pragma once

#include <fmt/format.h>

#include <string_view>

namespace zel::log {

enum class Level { info, warning, error };

void write(Level level, std::string_view line);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

/// How many lines of this run contain `text`.
int count(std::string_view text);
void forget();

}  // namespace zel::log
