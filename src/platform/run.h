#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "platform/scene/type.h"
#include "platform/time.h"

namespace zel {

/// A part of the platform that keeps state for the length of a run. Its hooks are listed in the order of a frame.
/// Systems outlive all components, so a component may reach its system in `onDisable` and `onDestroy`.
class System {
public:
    virtual ~System() = default;

    /// Each physics step, after the components' step callbacks.
    virtual void onPhysicsStep() {}
    /// Each frame, before the components' frame callbacks: input, buttons, service answers.
    virtual void onFrameBegin() {}
    /// After the frame callbacks and timed tasks: tweens, animation, navigation.
    virtual void onAdvance() {}
    /// After late callbacks and removals, before drawing.
    virtual void onFrameEnd() {}
    /// The old scene's objects are gone, and the new scene's are about to be created.
    virtual void onSceneChange() {}
};

struct RunOptions {
    std::filesystem::path userFolder;
    std::vector<std::filesystem::path> contentFolders;  ///< The first that has an item supplies it.
    std::uint64_t seed = 1;
    std::optional<time::LocalTime> clock;  ///< If set, the wall clock starts here and advances with the frames.
    glm::ivec2 screenSize{1280, 720};
};

class World;

/// One run of the game, from start to quit. There is at most one at a time; the platform's functions act on it.
class Run {
public:
    Run(const Registry& types, RunOptions options);
    ~Run();
    static Run& current();

    /// Loads a scene at once, in place of the present one. Throws `ContentError`, and then the present one stays.
    void loadNow(std::string_view sceneName);
    /// The same for a scene that is not in a file.
    void loadNow(std::string_view sceneName, const Data& definition);
    /// Builds one root from an object definition into the running scene. Its starts are left pending.
    Object& spawn(const Data& definition);
    void runPendingStarts();

    /// A thirtieth of a second. `draw` is called at the point of the frame where drawing belongs; the frame then counts
    /// as drawn.
    void frame(const std::function<void()>& draw = {});
    void setFocus(bool hasFocus);
    /// Tells the components, and flushes the settings.
    void quit();
    /// The game asks its frame loop to end.
    void requestQuit() { quitRequested = true; }
    bool isQuitRequested() const { return quitRequested; }
    void moveWallClock(double seconds);

    const RunOptions& options() const { return runOptions; }
    const Registry& types() const { return registry; }
    World& world() { return *sceneWorld; }

    /// Logs each distinct problem once. Any fault fails a test.
    void reportFault(const std::string& problem);
    const std::vector<std::string>& faults() const { return faultLines; }

    /// The run's one `S`, made on first use. Hooks run in the order of making, so `addPlatformSystems` makes those that
    /// have hooks; plain state and caches need no listing.
    template <class S>
    S& system() {
        static const std::size_t slot = nextSystemSlot();
        if (slot >= systemSlots.size() || !systemSlots[slot]) install(slot, std::make_unique<S>());
        return static_cast<S&>(*systemSlots[slot]);
    }

private:
    static std::size_t nextSystemSlot();
    void install(std::size_t slot, std::unique_ptr<System> system);
    void forEachSystem(void (System::*hook)());
    void runStep();
    void loadPendingScene();

    const Registry& registry;
    RunOptions runOptions;
    std::vector<System*> systemSlots;
    std::vector<std::unique_ptr<System>> systems;
    std::unique_ptr<World> sceneWorld;
    std::vector<std::string> faultLines;
    bool quitRequested = false;
};

template <class S>
S& runSystem() {
    return Run::current().system<S>();
}

void addPlatformTypes(Registry& types);
void addPlatformSystems(Run& run);

}  // namespace zel
