/*
 * Declares the conversions between the game's times and their texts; a parser returns nullopt for
 * a text that does not fit.
 */
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time.h"

namespace zel {

using PlayTime = std::chrono::milliseconds;

// Also the earliest stamp that parseStamp accepts.
constexpr time::LocalTime earliestTime{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};

/// "12/20/2026 06:20:09".
std::string stampText(time::LocalTime stamp);
std::optional<time::LocalTime> parseStamp(std::string_view text);

/// "[days.]hh:mm:ss[.fraction]".
std::string spanText(PlayTime span);
std::optional<PlayTime> parseSpan(std::string_view text);

/// A mission time as the player sees it: "01:15.0".
std::string timerText(float seconds);

}  // namespace zel
