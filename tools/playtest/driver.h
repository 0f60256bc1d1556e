#pragma once

#include "platform/run.h"
#include "platform/scene.h"
#include "playtest/commands.h"

namespace zel::playtest {

struct Options {
    std::filesystem::path userFolder;                   ///< Empty for a fresh temporary one.
    std::vector<std::filesystem::path> contentFolders;  ///< Empty for the game's own.
    std::uint64_t seed = 1;
    time::LocalTime clock = std::chrono::local_days(std::chrono::year(2026) / 1 / 1) + std::chrono::minutes(610);
    glm::ivec2 screenSize{1280, 720};
    bool isFair = false;
};

/// A folder that goes with its owner.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

/// One run of the real game without a window, driven by script lines or by direct calls.
class Driver {
public:
    explicit Driver(const Options& options, const Registry& types);
    explicit Driver(const Options& options);

    /// Checks the whole script, then plays it. Throws `BadScript`, `LineFailed` or `ContentError`.
    void play(const Script& script);

    /// Enters a scene and runs its first frame.
    void start(std::string_view sceneName);
    /// Throws `LineFailed` if the frame brings a fault, or `ContentError` if it meets bad content.
    void frame();
    void frames(int count);
    /// Unscaled, rounded up to whole frames.
    void wait(float seconds) { frames(framesIn(seconds)); }
    static int framesIn(float seconds);

    /// By a path from a root or a tail of one. An active match wins; several of those fail the line.
    Ref<Object> findObject(std::string_view path) const;
    /// As `findObject`, but none fails the line too.
    Object& object(std::string_view path) const;
    Probe probe(Words& words);

    Run& run() { return game; }
    bool hasStarted() const { return !scene::currentName().empty(); }
    /// Ends the process at once and saves nothing.
    [[noreturn]] void cutPower();

    /// Runs one frame of the game. The benchmark replaces it to draw and to measure.
    std::function<void()> runFrame = [this] { game.frame(); };

private:
    void check(const Line& line) const;
    void playLine(const Line& line);
    void failOnNewFault();
    /// A script's key or pad press that a cursor took as a click, with no button to click, fails its line.
    void failOnUnansweredClick();

    bool isFair;
    std::optional<TemporaryFolder> temporaryUserFolder;
    Run game;
    std::size_t faultsSeen = 0;
    std::size_t unansweredClicksSeen = 0;
};

}  // namespace zel::playtest
