#pragma once

#include <map>
#include <optional>

#include "platform/content/data.h"
#include "platform/scene/object_index.h"
#include "platform/scene/task_list.h"

namespace zel {

/// Owns every object of the run and takes their components through their lives. Game code uses `scene.h` instead.
class World {
public:
    static World& current();

    // Entering and activation.

    /// Puts freshly built roots into the scene, then creates and enables all that is active, in one batch.
    void enter(std::vector<std::unique_ptr<Object>> newRoots);
    void enterChild(Object& child);
    /// Brings a subtree's activity, and its components, in line with its own flags and its parent.
    void refreshActivity(Object& top);
    void refreshLife(Component& component);
    void reparent(Object& object, Object* newParent);
    Object& prefab(std::string_view name, const Data& usedAt);

    // The frame.

    void runStarts();
    void runStepCallbacks();
    void runFrameCallbacks();
    void runLateCallbacks();
    void notifyAll(const std::function<void(Component&)>& callback);

    // Destruction.

    void doom(Entity& entity, float delaySeconds);
    void runRemovals();
    /// Frees the destroyed objects that nothing alive can reach.
    void freeForgottenGraves();
    std::size_t graveCount() const { return graves.size(); }
    /// Destroys and frees all but the kept objects.
    void unloadScene();
    void clear();

    const std::vector<std::unique_ptr<Object>>& roots() const { return rootObjects; }

    ObjectIndex byName;
    ObjectIndex byTag;
    TaskList tasks;
    std::string sceneName;
    std::optional<std::string> pendingScene;

private:
    struct Doomed {
        Ref<Entity> entity;
        double dueAt;
    };

    void index(Object& top);
    void setActivity(Object& object, bool on, std::vector<Component*>& changed);
    void refreshLives(std::vector<Component*>& components);
    void runCallbacks(std::vector<Component*>& list, void (Component::*callback)(), bool Component::*isWanted);

    std::unique_ptr<Object> detach(Object& object);
    void remove(Object& object);
    void remove(Component& component);
    void dropDestroyedFromLists();

    std::vector<std::unique_ptr<Object>> rootObjects;
    std::vector<std::unique_ptr<Object>> graves;
    std::vector<std::unique_ptr<Object>> templates;
    std::map<std::string, Object*, std::less<>> templatesByName;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Component*> stepList;
    std::vector<Component*> frameList;
    std::vector<Component*> lateList;
    std::vector<Doomed> doomed;
};

void reportFault(const Component& component, const std::exception& error);

namespace scene {
/// As `find`, but every match, active or not. For tools.
std::vector<Ref<Object>> findAllEvenInactive(std::string_view path);
}  // namespace scene

/// Runs a callback of `component`. Whatever it throws is reported as a fault of that component.
template <class Callback>
void contain(Component& component, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        reportFault(component, error);
    }
}

}  // namespace zel
