/*
 * Reads the command line, then opens typeface, window and sound, builds the run, loads the loader
 * scene and enters the frame loop. The exit status tells the ends apart: 0 for a normal end, 1 for
 * an exception during start-up or play, 2 for bad options.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/frame_loop.h"
#include "app/game.h"
#include "platform/audio.h"
#include "platform/content.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/ui/font.h"

int main(int argc, char** argv) {
    using namespace zel;

    std::string userFolder = files::defaultUserFolder().string();
    std::string size = "1280x720";
    bool isFullscreen = false;

    CLI::App options("Zelmarin, a third-person stealth and action game.");
    options.set_version_flag("--version", "Zelmarin " GAME_VERSION);
    options.add_option("--user-dir", userFolder, "Where saves and settings are kept")->capture_default_str();
    // CLI11 takes an empty string from a check as acceptance, and other text as the error to
    // report.
    options.add_option("--size", size, "The window's size")->capture_default_str()->check([](const std::string& text) {
        return parseScreenSize(text) ? "" : "expected WIDTHxHEIGHT";
    });
    options.add_flag("--fullscreen", isFullscreen, "Fill the screen");
    try {
        options.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        constexpr int statusBadUsage = 2;
        // Requests for help or the version also arrive as parse errors, but with exit code 0, and
        // stay successes.
        return options.exit(error) == 0 ? 0 : statusBadUsage;
    }

    try {
        // Without its typeface the game says so here, and not from the middle of a frame.
        for (const bool isBold : {false, true}) Font::get(isBold);
        // The option's check has refused sizes that do not parse, and the default parses, so the
        // optional holds a value. The window comes before the run, which needs its size.
        Window window("Zelmarin", *parseScreenSize(size),
                      isFullscreen ? Window::Kind::fullscreen : Window::Kind::framed);
        const audio::Output speakers = audio::Output::openDevice();
        Run run(gameTypes(), {.userFolder = userFolder,
                              .contentFolders = {content::defaultFolder()},
                              .seed = std::random_device()(),
                              .screenSize = window.size()});
        run.loadNow(loaderScene);
        runFrames(run, window);
        run.quit();
    } catch (const std::exception& error) {
        log::error("{}", error.what());
        return 1;
    }
}
