/*
 * Converts calendar times, play times and mission times to text, and the first two back again. The
 * parsers check the form of a text before they read digits by position, and give nullopt when it
 * does not fit, so a caller gets a whole value or none. Stamps and spans share clockText and
 * parseClock for their hh:mm:ss part. timerText stands apart, as it has no parser and rounds to
 * tenths.
 */
#include "state/save/time_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "state/text.h"

namespace zel {
namespace {

using namespace std::chrono;

constexpr std::string_view digits = "0123456789";

/// In `shape`, a 0 stands for any digit.
bool hasShape(std::string_view text, std::string_view shape) {
    // The comparison covers the lengths too, so the reads at fixed positions that follow stay
    // within the text.
    return std::ranges::equal(text, shape, [](char letter, char wanted) {
        return wanted == '0' ? digits.find(letter) != digits.npos : letter == wanted;
    });
}

bool isNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of(digits) == text.npos;
}

int numberAt(std::string_view text, std::size_t from, std::size_t length = 2) {
    return parseInt(text.substr(from, length)).value_or(0);
}

// Milliseconds are dropped, not rounded: 59,999 ms gives "00:00:59".
std::string clockText(milliseconds sinceMidnight) {
    const hh_mm_ss clock(sinceMidnight);
    return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<milliseconds> parseClock(std::string_view text) {
    if (!hasShape(text, "00:00:00")) return std::nullopt;
    const int hour = numberAt(text, 0), minute = numberAt(text, 3), second = numberAt(text, 6);
    // The shape lets two digits of any value through, so 24:00:00 and 23:59:60 are refused here.
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return hours(hour) + minutes(minute) + seconds(second);
}

}  // namespace

std::string stampText(time::LocalTime stamp) {
    // Rounding down, not toward zero, keeps midnight at or before the stamp even for dates before
    // 1970, so the clock part cannot be negative.
    const local_days midnight = floor<days>(stamp);
    const year_month_day date(midnight);
    return fmt::format("{:02}/{:02}/{:04} {}", unsigned(date.month()), unsigned(date.day()), int(date.year()),
                       clockText(stamp - midnight));
}

std::optional<time::LocalTime> parseStamp(std::string_view text) {
    if (!hasShape(text, "00/00/0000 00:00:00")) return std::nullopt;
    const year_month_day date = year(numberAt(text, 6, 4)) / numberAt(text, 0) / numberAt(text, 3);
    const auto clock = parseClock(text.substr(11));
    // ok() refuses dates that have the right shape but are not in the calendar, such as
    // 02/30/2026.
    if (!date.ok() || date.year() < year(1) || !clock) return std::nullopt;
    return local_days(date) + *clock;
}

std::string spanText(PlayTime span) {
    const days wholeDays = floor<days>(span);
    const auto fraction = (span % seconds(1)).count();
    std::string text = clockText(span - wholeDays);
    if (wholeDays.count() > 0) text = fmt::format("{}.{}", wholeDays.count(), text);
    // Seven digits are written, of which the first three are the milliseconds: 250 ms gives
    // ".2500000".
    if (fraction > 0) text += fmt::format(".{:03}0000", fraction);
    return text;
}

std::optional<PlayTime> parseSpan(std::string_view text) {
    std::vector<std::string> parts = splitText(text, '.');
    // Brings the short forms to three parts: "01:02:03" gets "0" days here and a "0" fraction
    // below, while "2.01:02:03" lacks just the fraction.
    if (!isNumber(parts.front())) parts.insert(parts.begin(), "0");
    if (parts.size() == 2) parts.emplace_back("0");
    if (parts.size() != 3 || !isNumber(parts[2])) return std::nullopt;

    const auto wholeDays = parseInt(parts[0]);
    const auto clock = parseClock(parts[1]);
    if (!wholeDays || !clock) return std::nullopt;
    // The padding gives a short fraction its place value: "5" is read as 500 ms. Digits after the
    // third are ignored.
    return days(*wholeDays) + *clock + milliseconds(numberAt(parts[2] + "00", 0, 3));
}

std::string timerText(float timerSeconds) {
    constexpr float longest = 1e9f;
    constexpr int tenthsPerMinute = 600;
    // A negative time or NaN fails the comparison and becomes 0. The upper bound keeps the cast to
    // int below in range.
    const float total = timerSeconds > 0 ? std::min(timerSeconds, longest) : 0;
    const int wholeMinutes = static_cast<int>(total) / 60;
    const float rest = (total / 60 - static_cast<float>(wholeMinutes)) * 60;

    // Seven significant digits first, so that a float just under a half still rounds up.
    const long unitsPerTenth = rest >= 10 ? 10'000 : 100'000;
    const long units = std::lround(static_cast<double>(rest) * 10 * static_cast<double>(unitsPerTenth));
    const long tenths = (units + unitsPerTenth / 2) / unitsPerTenth;
    // Rounding can reach a full minute: 59.96 seconds gives 600 tenths, which the division carries
    // over, so the text is "01:00.0" and not "00:60.0".
    return fmt::format("{:02}:{:02}.{}", wholeMinutes + tenths / tenthsPerMinute, tenths % tenthsPerMinute / 10,
                       tenths % 10);
}

}  // namespace zel
