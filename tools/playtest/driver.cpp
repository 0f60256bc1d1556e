/*
 * Carries out script lines on a running game and turns what goes wrong into errors that name the
 * line. `play` looks up the command of each line before it runs the first, so a misspelt one near
 * the end stops the script before anything has happened. Commands then call back into the driver
 * for frames, objects and values. The driver remembers how many faults and unanswered clicks it
 * has seen, and any beyond that fail the current line.
 */
#include "playtest/driver.h"

#include <cstdlib>

#include "app/game.h"
#include "platform/content.h"
#include "platform/core/fault_text.h"
#include "platform/scene/world.h"
#include "platform/settings.h"
#include "platform/ui.h"

namespace zel::playtest {
namespace {

// The temporary folder is made only if no user folder is given. It is placed in the caller's
// optional so that it outlives this call.
RunOptions runOptionsFor(const Options& options, std::optional<TemporaryFolder>& temporary) {
    return {.userFolder = options.userFolder.empty() ? temporary.emplace().path() : options.userFolder,
            .contentFolders =
                options.contentFolders.empty() ? std::vector{content::defaultFolder()} : options.contentFolders,
            .seed = options.seed,
            .clock = options.clock,
            .screenSize = options.screenSize};
}

/// Progress, purchases, loadout and stocks: what earlier play could have left behind.
bool isFairSetting(std::string_view key) {
    constexpr std::string_view prefixes[] = {"MissionUnlocked_", "MissionClearTime_", "Unlocked", "ArmorItems_"};
    constexpr std::string_view keys[] = {"BaseArmor",      "TotalBombs",    "GUN1_TotalAmmo", "GUN1_Tranq_TotalAmmo",
                                         "GUN2_TotalAmmo", "GUN3_TotalAmmo"};
    return std::ranges::count(keys, key) > 0 ||
           std::ranges::any_of(prefixes, [&](std::string_view prefix) { return key.starts_with(prefix); });
}

template <class Table>
[[noreturn]] void failUnknown(std::string_view what, const std::string& word, const Table& table) {
    std::vector<std::string> known;
    for (const auto& entry : table) known.push_back(entry.first);
    throw BadScript(fmt::format("unknown {} '{}'{}", what, word, suggestNearest(word, known)));
}

// Keeps the kind of the error, so that callers can still tell a bad script from bad content. The
// general handler must stay last, or it would turn both into `LineFailed`.
template <class Action>
void blamingLine(const Line& line, Action action) {
    const auto located = [&](const std::exception& error) {
        return fmt::format("{}: {}\n    {}", line.place, line.text, error.what());
    };
    try {
        action();
    } catch (const BadScript& error) {
        throw BadScript(located(error));
    } catch (const ContentError& error) {
        throw ContentError(located(error));
    } catch (const std::runtime_error& error) {
        throw LineFailed(located(error));
    }
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    // `mkdtemp` writes the real name over the X's, so it needs a buffer of its own that can be
    // changed.
    std::string pattern = (std::filesystem::temp_directory_path() / "zelmarin-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    folder = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code a failed removal does not throw, which would end the process from inside
    // a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// `temporaryUserFolder` must stay declared before `game`: it is filled while `game` is being made,
// and the folder is removed only after the game has gone.
Driver::Driver(const Options& options, const Registry& types)
    : isFair(options.isFair), game(types, runOptionsFor(options, temporaryUserFolder)) {}

Driver::Driver(const Options& options) : Driver(options, gameTypes()) {}

void Driver::play(const Script& script) {
    for (const Line& line : script) blamingLine(line, [&] { check(line); });
    for (const Line& line : script) blamingLine(line, [&] { playLine(line); });
}

void Driver::check(const Line& line) const {
    const auto& commands = allCommands().commands;
    const auto command = commands.find(line.words[0]);
    if (command == commands.end()) failUnknown("command", line.words[0], commands);
    // A bare "setting" has no key to judge; it passes here and fails when it is played, with the
    // usage in its message.
    const bool isUnfairSetting = line.words[0] == "setting" && line.words.size() > 1 && !isFairSetting(line.words[1]);
    if (isFair && (command->second.fairness == Fairness::staging || isUnfairSetting)) {
        throw BadScript("--fair refuses this: a player could not do it");
    }
}

void Driver::playLine(const Line& line) {
    Words words(line.words);
    // `at` finds the command because `check` has already passed the whole script.
    const Commands::Command& command = allCommands().commands.at(words.next());
    try {
        command.action(*this, words);
        // Left-over words are noticed only after the action: "frames 5 6" runs five frames and
        // then fails.
        words.requireEnd();
    } catch (const BadScript& error) {
        throw BadScript(fmt::format("{} (usage: {})", error.what(), command.usage));
    }
    failOnNewFault();
    failOnUnansweredClick();
}

void Driver::start(std::string_view sceneName) {
    // Settings stored so far are written out first, so a later `cutPower` does not lose them.
    settings::flush();
    startInScene(game, sceneName);
    frame();
}

void Driver::frame() {
    runFrame();
    failOnNewFault();
}

void Driver::frames(int count) {
    while (count-- > 0) frame();
}

int Driver::framesIn(float seconds) {
    // Keeps float error from adding a frame. At 60 frames a second, 0.1f comes to about
    // 6.00000009, which would round up to 7; less 0.001 it gives 6.
    constexpr double rounding = 1e-3;
    // The limits apply before the cast, since converting a double beyond the range of int is
    // undefined. Negative times give no frames.
    constexpr double most = 1e9;
    return static_cast<int>(
        std::clamp(std::ceil(static_cast<double>(seconds) * time::framesPerSecond - rounding), 0.0, most));
}

void Driver::failOnNewFault() {
    // All new faults are marked as seen, but only the first is told. If 2 were seen and there are
    // now 5, the one at index 2 is thrown and the other two are not raised later.
    const std::size_t first = std::exchange(faultsSeen, game.faults().size());
    if (first == faultsSeen) return;
    const std::string& fault = game.faults()[first];
    if (fault.starts_with(badContentMark)) throw ContentError(fault);
    throw LineFailed("fault: " + fault);
}

void Driver::failOnUnansweredClick() {
    // The count is updated even when this throws, so one click fails one line at most.
    if (ui::unansweredClickCount() > std::exchange(unansweredClicksSeen, ui::unansweredClickCount())) {
        throw LineFailed("the click reached no button: " + ui::lastUnansweredClick());
    }
}

Ref<Object> Driver::findObject(std::string_view path) const {
    std::vector<Ref<Object>> matches = scene::findAllEvenInactive(path);
    // Active matches move to the front, and the inactive rest is returned. One active among four
    // leaves 4 - 3 = 1, which is no conflict. With none active, the first inactive match is taken,
    // however many there are.
    const auto inactive =
        std::ranges::stable_partition(matches, [](const Ref<Object>& each) { return each->isActive(); });
    if (matches.size() - inactive.size() > 1) {
        throw LineFailed(fmt::format("'{}' matches both {} and {}", path, matches[0]->path(), matches[1]->path()));
    }
    return matches.empty() ? nullptr : matches.front();
}

Object& Driver::object(std::string_view path) const {
    const Ref<Object> match = findObject(path);
    if (!match) throw LineFailed(fmt::format("there is no object '{}' in scene '{}'", path, scene::currentName()));
    return *match;
}

Probe Driver::probe(Words& words) {
    const auto& values = allCommands().values;
    const std::string& name = words.next();
    // `check` looks only at commands, so an unknown value shows up when its line is played.
    if (!values.contains(name)) failUnknown("value", name, values);
    return values.at(name)(*this, words);
}

void Driver::cutPower() {
    // What `setting` lines stored counts as saved earlier.
    if (!hasStarted()) settings::flush();
    // `_Exit` runs no destructors and flushes no streams, so the folder and the pending output are
    // dealt with by hand.
    temporaryUserFolder.reset();
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace zel::playtest
