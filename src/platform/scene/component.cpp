/*
 * Hands a component's requests for enabling, removal and tasks to the current world, and runs
 * guarded actions on its behalf.
 */
#include "platform/scene/component.h"

#include "platform/scene/world.h"

namespace zel {
namespace {

// The action is taken by value, so the coroutine keeps its own while it waits, long after the
// caller has returned.
Task actAfter(float seconds, std::function<void()> action) {
    co_await Wait{seconds};
    action();
}

}  // namespace

void Component::setEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    // Before creation only the flag changes; there is no life to refresh yet.
    if (created) World::current().refreshLife(*this);
}

void Component::destroyComponent() {
    World::current().doom(*this, 0);
}

void Component::startTask(Task task) {
    World::current().tasks.start(*this, std::move(task));
}

void Component::after(float seconds, std::function<void()> action) {
    startTask(actAfter(seconds, std::move(action)));
}

void Component::stopTasks() {
    World::current().tasks.stopAllOf(*this);
}

void Component::guarded(const std::function<void()>& action) {
    contain(*this, action);
}

}  // namespace zel
