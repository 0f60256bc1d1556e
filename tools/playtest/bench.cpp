#include "playtest/bench.h"

#include <unistd.h>

#include <fstream>

#include "app/game.h"
#include "platform/content.h"
#include "platform/render/drawing.h"
#include "playtest/check.h"

namespace zel::playtest {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// Frames are drawn or skipped so many at a time. A lone frame after a gap would always have to redraw the shadow map.
constexpr std::size_t framesPerStretch = 5;

double millisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

long residentMegabytes() {
    long allPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) >> 20;
}

/// A scene's walkthrough stands in the tree of the content that it plays, which need not be the game's own.
Script scriptFor(const Options& options, const std::string& scene) {
    const auto contentFolder =
        options.contentFolders.empty() ? content::defaultFolder() : options.contentFolders.back();
    const auto walkthrough = contentFolder / "../tests/walkthroughs" / (scene + ".play");
    if (std::filesystem::exists(walkthrough)) return readScript(walkthrough);
    return {{scene, "start " + scene, {"start", scene}}, {scene, "wait 10", {"wait", "10"}}};
}

/// The game opens its window and shows its loader before any other scene, so neither is part of a load here.
void showLoader(const Options& options) {
    Driver driver(options);
    driver.run().loadNow(loaderScene);
    driver.run().frame(render::drawOffscreen);
}

void benchScene(const Options& options, const std::string& scene, int drawEvery) {
    Driver driver(options);
    const Script script = scriptFor(options, scene);
    std::optional<double> load;
    std::vector<double> simulation, drawing, triangles;

    // The game does this once, behind its first picture.
    render::prepareShaders();

    const auto requested = Stopwatch::now();
    driver.runFrame = [&] {
        const bool isDrawn = simulation.size() / framesPerStretch % drawEvery == 0;
        double drawTime = 0;
        const auto frameStart = Stopwatch::now();
        driver.run().frame([&] {
            if (!isDrawn) return;
            const auto drawStart = Stopwatch::now();
            triangles.push_back(render::drawOffscreen());
            drawTime = millisecondsSince(drawStart);
        });
        if (!load) {
            load = millisecondsSince(requested);
            return;
        }
        simulation.push_back(millisecondsSince(frameStart) - drawTime);
        if (isDrawn) drawing.push_back(drawTime);
    };
    driver.play(script);

    fmt::print(
        "scene={} load_ms={:.0f} sim_ms={:.2f} sim_p99_ms={:.2f} draw_ms={:.1f} draw_p99_ms={:.1f} triangles={:.0f} "
        "rss_mb={}\n",
        scene, load.value_or(0), percentile(simulation, 0.5), percentile(simulation, 0.99), percentile(drawing, 0.5),
        percentile(drawing, 0.99), percentile(triangles, 0.5), residentMegabytes());
    std::fflush(stdout);
}

}  // namespace

void bench(const Options& options, std::vector<std::string> scenes, int drawEvery) {
    showLoader(options);
    if (scenes.empty()) scenes = playableScenes(options);
    for (const std::string& scene : scenes) benchScene(options, scene, drawEvery);
}

}  // namespace zel::playtest
