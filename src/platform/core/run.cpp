/*
 * Owns the systems and the world of a run and drives them frame by frame. `frame` advances the
 * clock, takes the physics steps that are due, runs the callbacks of the world and the hooks of
 * the systems in a fixed order, draws if asked, and last of all loads a requested scene. Only one
 * run can exist at a time, and `current` gives the rest of the platform access to it.
 */
#include "platform/run.h"

#include <algorithm>

#include "platform/content.h"
#include "platform/content/scene_builder.h"
#include "platform/core/clock.h"
#include "platform/core/fault_text.h"
#include "platform/log.h"
#include "platform/scene/world.h"
#include "platform/settings.h"

namespace zel {
namespace {

Run* currentRun = nullptr;

}  // namespace

Run::Run(const Registry& types, RunOptions options)
    : registry(types), runOptions(std::move(options)), sceneWorld(std::make_unique<World>()) {
    if (currentRun) throw std::logic_error("there is a run already");
    // This is set before the systems are added, because a system may call `Run::current()` while
    // it is being constructed.
    currentRun = this;
    log::forget();
    registry.resetStatics();
    addPlatformSystems(*this);
}

Run::~Run() {
    // The world goes first, while the systems are still there for its objects to use. The systems
    // then go in the reverse order of their installation, so a later one can still reach an
    // earlier one as it is destroyed.
    sceneWorld->clear();
    registry.resetStatics();
    while (!systems.empty()) {
        std::unique_ptr<System> last = std::move(systems.back());
        systems.pop_back();
        std::ranges::replace(systemSlots, last.get(), nullptr);
    }
    currentRun = nullptr;
}

Run& Run::current() {
    if (!currentRun) throw std::logic_error("the platform is used outside a run");
    return *currentRun;
}

void Run::loadNow(std::string_view sceneName) {
    loadNow(sceneName, content::load("scenes", sceneName));
}

void Run::loadNow(std::string_view sceneName, const Data& definition) {
    SceneBuilder builder;
    builder.buildScene(definition);
    // The new scene is built in full before the old one is unloaded, so content that fails to
    // build leaves the present scene running.
    auto roots = builder.finish();

    sceneWorld->unloadScene();
    sceneWorld->sceneName = sceneName;
    system<Clock>().sceneSeconds = 0;
    forEachSystem(&System::onSceneChange);
    sceneWorld->enter(std::move(roots));
    sceneWorld->runStarts();
}

Object& Run::spawn(const Data& definition) {
    SceneBuilder builder;
    Object& root = builder.build(definition);
    sceneWorld->enter(builder.finish());
    return root;
}

void Run::runPendingStarts() {
    sceneWorld->runStarts();
}

void Run::frame(const std::function<void()>& draw) {
    Clock& clock = system<Clock>();
    clock.beginFrame();
    while (clock.takeStep()) runStep();

    forEachSystem(&System::onFrameBegin);
    sceneWorld->runStarts();
    sceneWorld->runFrameCallbacks();
    sceneWorld->tasks.resumeDue();
    forEachSystem(&System::onAdvance);
    sceneWorld->runLateCallbacks();
    sceneWorld->runRemovals();
    // Objects made by the callbacks, tasks and hooks above get their start before the frame ends
    // and is drawn.
    sceneWorld->runStarts();
    forEachSystem(&System::onFrameEnd);
    if (draw) {
        draw();
        ++clock.drawnFrames;
    }

    if (clock.frames % time::framesPerSecond == 0) sceneWorld->freeForgottenGraves();
    loadPendingScene();
}

void Run::runStep() {
    Clock& clock = system<Clock>();
    // While this is set, `time::delta` answers with the length of a step instead of that of the
    // frame.
    clock.isInStep = true;
    sceneWorld->runStarts();
    sceneWorld->runStepCallbacks();
    sceneWorld->runStarts();
    forEachSystem(&System::onPhysicsStep);
    sceneWorld->runRemovals();
    clock.isInStep = false;
}

void Run::loadPendingScene() {
    // The request is cleared before loading, so a failed load is not tried again each frame, and a
    // scene requested during this load waits for the next frame.
    const std::optional<std::string> name = std::exchange(sceneWorld->pendingScene, std::nullopt);
    if (!name) return;
    try {
        loadNow(*name);
    } catch (const ContentError& error) {
        reportFault(faultText(fmt::format("cannot load scene '{}'", *name), error));
    }
}

void Run::setFocus(bool hasFocus) {
    sceneWorld->notifyAll([&](Component& component) { component.onFocus(hasFocus); });
    sceneWorld->notifyAll([&](Component& component) { component.onPause(!hasFocus); });
    // Flushing comes after the callbacks, so settings they change are saved too.
    if (!hasFocus) settings::flush();
}

void Run::quit() {
    sceneWorld->notifyAll([](Component& component) { component.onQuit(); });
    settings::flush();
}

void Run::moveWallClock(double seconds) {
    system<Clock>().wallClockShift += seconds;
}

void Run::reportFault(const std::string& problem) {
    // The same text is reported once in a run, which keeps a fault that recurs each frame from
    // flooding the log.
    if (std::ranges::find(faultLines, problem) != faultLines.end()) return;
    faultLines.push_back(problem);
    log::error("fault: {}", problem);
}

std::size_t Run::nextSystemSlot() {
    static std::size_t slots = 0;
    // The numbers are handed out for the whole process and not for each run, so a slot may lie
    // beyond the end of a new run's `systemSlots`; `install` grows it to fit.
    return slots++;
}

void Run::install(std::size_t slot, std::unique_ptr<System> system) {
    if (slot >= systemSlots.size()) systemSlots.resize(slot + 1);
    systemSlots[slot] = system.get();
    systems.push_back(std::move(system));
}

void Run::forEachSystem(void (System::*hook)()) {
    // By index: a hook may make a further system.
    for (std::size_t index = 0; index < systems.size(); ++index) {
        // A failing hook does not keep the later systems from getting theirs. Exceptions not
        // derived from `std::runtime_error`, such as `std::logic_error`, pass through.
        try {
            (*systems[index].*hook)();
        } catch (const std::runtime_error& error) {
            reportFault(faultText("in the platform", error));
        }
    }
}

}  // namespace zel
