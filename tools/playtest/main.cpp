/*
 * Turns the command line into options, then plays one script, checks scenes or measures them.
 * Playing parses the script, runs it on a driver and quits the game both when the script ends and
 * when one of its lines fails. Failures travel as exceptions up to the entry point, which prints
 * them and picks the exit status from their type.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <thread>

#include "app/game.h"
#include "platform/audio.h"
#include "platform/content.h"
#include "playtest/bench.h"
#include "playtest/check.h"
#include "playtest/driver.h"

namespace zel::playtest {
namespace {

// Exit status 1 says that the game fell short: a line failed, faults were recorded or a check
// found flaws. Status 2 covers the other errors, such as a bad option or script.
constexpr int statusFailed = 1;
constexpr int statusBadInput = 2;

time::LocalTime parseClock(const std::string& text) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char surplus = 0;
    // The last conversion catches text after the seconds. "2026-01-01 10:10:00" fills six fields
    // and passes, a trailing "x" makes seven, and a date alone stops at three.
    const bool isComplete =
        std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &surplus) == 6;
    const year_month_day date = year(y) / mo / d;
    // Two-character fields can still read as "-1", so the lower bound has to be tested too. The
    // date needs no such test, as ok() refuses months and days that do not exist.
    const bool isTimeOfDay = std::min({h, mi, s}) >= 0 && h < 24 && mi < 60 && s < 60;
    if (!isComplete || !date.ok() || !isTimeOfDay) throw BadScript("--clock takes \"YYYY-MM-DD hh:mm:ss\"");
    return local_days(date) + hours(h) + minutes(mi) + seconds(s);
}

/// Keeps the frames to the wall clock, so that the sound device hears the game at its own pace.
void keepRealTime(Driver& driver) {
    using namespace std::chrono;
    // Each deadline is one frame after the last deadline, not after the present moment. A slow
    // frame is thus made up by shorter sleeps after it, and the pace does not drift.
    driver.runFrame = [&driver, next = steady_clock::now()]() mutable {
        driver.run().frame();
        next += duration_cast<steady_clock::duration>(duration<double>(time::frameSeconds));
        std::this_thread::sleep_until(next);
    };
}

// The script is parsed before the driver is made, so a malformed one ends the run before any
// frame. "-" reads standard input to its end.
int playScript(const Options& options, const std::vector<std::string>& arguments, bool isHeard) {
    if (arguments.size() != 1) throw BadScript("give one script, or - for standard input; see --help");
    const Script script = arguments[0] == "-"
                              ? parseScript(std::string(std::istreambuf_iterator<char>(std::cin), {}), "stdin")
                              : readScript(arguments[0]);
    Driver driver(options);
    if (isHeard) keepRealTime(driver);
    try {
        driver.play(script);
    } catch (const LineFailed&) {
        // Quit here as well, because the rethrown failure skips the ordinary quit below.
        driver.run().quit();
        throw;
    }
    driver.run().quit();
    // A script whose lines all passed still fails if the run recorded faults. They are read after
    // quitting, so any recorded by then count.
    return driver.run().faults().empty() ? 0 : statusFailed;
}

// A verdict that is neither sound nor flawed gives the status for bad input.
int statusOf(Verdict verdict) {
    if (verdict == Verdict::sound) return 0;
    return verdict == Verdict::flawed ? statusFailed : statusBadInput;
}

int runCommandLine(int argc, char** argv) {
    Options options;
    std::string clock, size;
    bool isBench = false, isCheck = false, isHeard = false;
    int drawEvery = 1;
    std::vector<std::string> arguments;
    std::filesystem::path contentFolder = content::defaultFolder(), overlay;

    CLI::App parser("Drives Zelmarin without a window. See docs/playtest.md.");
    parser.add_option("--user-dir", options.userFolder, "Saves and settings; a fresh temporary folder by default");
    parser.add_option("--content", contentFolder, "The content folder")->check(CLI::ExistingDirectory);
    parser.add_option("--overlay", overlay, "Further content that takes precedence, such as tests/fixtures")
        ->check(CLI::ExistingDirectory);
    parser.add_option("--seed", options.seed);
    parser.add_option("--clock", clock, "Where the wall clock starts: \"2026-01-01 10:10:00\"");
    parser.add_option("--size", size, "The screen: 1280x720");
    parser.add_flag("--fair", options.isFair, "Refuse what a player could not do");
    parser.add_flag("--check", isCheck, "Look for faults in scenes");
    parser.add_flag("--bench", isBench, "Measure loading, logic and drawing")->excludes("--check");
    parser.add_flag("--sound", isHeard, "Play through the sound device, at the game's own pace")
        ->excludes("--check")
        ->excludes("--bench");
    parser.add_option("--draw-every", drawEvery, "With --bench, draw only one frame in N")->check(CLI::PositiveNumber);
    parser.add_option("arguments", arguments, "SCRIPT or -; scenes with --check and --bench");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // The parser reports --help as an exception too, with exit code 0. Its other codes are
        // folded into the one status for bad input.
        return parser.exit(error) == 0 ? 0 : statusBadInput;
    }

    // The overlay goes in ahead of the main folder, since it is the one that takes precedence.
    if (!overlay.empty()) options.contentFolders.push_back(overlay);
    options.contentFolders.push_back(contentFolder);
    if (!clock.empty()) options.clock = parseClock(clock);
    if (!size.empty() && !parseScreenSize(size)) throw BadScript("--size takes WIDTHxHEIGHT");
    // A size that was given but cannot be read has been refused above, so the fallback applies
    // only when the option was left out.
    options.screenSize = parseScreenSize(size).value_or(options.screenSize);
    if (isHeard) {
        // Not used by name, but it has to stay in scope until the script has finished playing.
        const audio::Output speakers = audio::Output::openDevice();
        return playScript(options, arguments, true);
    }
    if (!isCheck && !isBench) return playScript(options, arguments, false);

    // Both make up progress of their own, which must reach neither a player's saves nor the next scene.
    options.userFolder.clear();
    if (isCheck) return statusOf(check(options, arguments));
    bench(options, arguments, drawEvery);
    return 0;
}

}  // namespace
}  // namespace zel::playtest

int main(int argc, char** argv) {
    using namespace zel::playtest;
    try {
        return runCommandLine(argc, argv);
    } catch (const std::exception& error) {
        // Flushes what the script printed, so that it comes out before the error when both streams
        // go to one place.
        std::fflush(stdout);
        fmt::print(stderr, "playtest: {}\n", error.what());
        return dynamic_cast<const LineFailed*>(&error) ? statusFailed : statusBadInput;
    }
}
