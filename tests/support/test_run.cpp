/*
 * Sets up the driver for the tests: it adds the content folders and component types, turns inline
 * YAML and script text into calls on the run, and reports faults when the run ends.
 */
#include "support/test_run.h"

#include "app/game.h"
#include "platform/content.h"

namespace zel {
namespace {

playtest::Options withFixtures(playtest::Options options) {
    // The fixtures go in ahead of the real content so that they lie over it.
    options.contentFolders.push_back(testsFolder() / "fixtures");
    options.contentFolders.push_back(content::defaultFolder());
    return options;
}

const Registry& typesWith(void (*addTypes)(Registry&)) {
    // Keyed by the function, so each set of types is built once. Map entries do not move, so the
    // returned reference stays valid for later runs.
    static std::map<void (*)(Registry&), Registry> known;
    const auto [entry, isNew] = known.try_emplace(addTypes, gameTypes());
    if (isNew) addTypes(entry->second);
    return entry->second;
}

}  // namespace

std::filesystem::path testsFolder() {
    return content::defaultFolder().parent_path() / "tests";
}

TestRun::TestRun(playtest::Options options) : Driver(withFixtures(std::move(options))) {}

TestRun::TestRun(void (*addTypes)(Registry&), playtest::Options options)
    : Driver(withFixtures(std::move(options)), typesWith(addTypes)) {}

TestRun::~TestRun() {
    if (areFaultsExpected) return;
    for (const std::string& fault : run().faults()) ADD_FAILURE() << "fault: " << fault;
}

void TestRun::load(std::string_view sceneYaml) {
    run().loadNow("Test", Data::parse(sceneYaml, "test"));
}

Object& TestRun::spawn(std::string_view objectYaml) {
    Object& root = run().spawn(Data::parse(objectYaml, "test"));
    run().runPendingStarts();
    return root;
}

void TestRun::script(std::string_view lines) {
    play(playtest::parseScript(lines, "test", testsFolder() / "scripts"));
}

bool TestRun::until(float seconds, const std::function<bool()>& condition) {
    // The condition is checked before each frame and once more at the end, so it must not have
    // side effects.
    for (int left = framesIn(seconds); left > 0 && !condition(); --left) frame();
    return condition();
}

}  // namespace zel
