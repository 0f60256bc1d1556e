/*
 * Runs timed tasks: `start` carries a task to its first wait at once, and `resumeDue` continues
 * those whose time has come. The stop methods only mark entries, which `resumeDue` removes after
 * its loop, so a running task may stop itself or others.
 */
#include "platform/scene/task_list.h"

#include "platform/core/clock.h"

namespace zel {

void TaskList::start(Component& owner, Task task) {
    if (!owner.object().isActive() || owner.isDestroyed()) return;
    // List entries stay in place when others are appended, so this reference holds even if the
    // task starts more tasks.
    resume(waiting.emplace_back(Entry{owner, std::move(task)}));
}

void TaskList::resumeDue() {
    for (Entry& entry : waiting) {
        if (!entry.owner) entry.isOver = true;
        if (!entry.isOver && isDue(entry)) resume(entry);
    }
    waiting.remove_if([](const Entry& entry) { return entry.isOver; });
}

void TaskList::stopAllOf(const Component& owner) {
    for (Entry& entry : waiting) {
        if (entry.owner.get() == &owner) entry.isOver = true;
    }
}

void TaskList::stopThoseOfInactiveObjects() {
    for (Entry& entry : waiting) {
        if (!entry.owner || !entry.owner->object().isActive()) entry.isOver = true;
    }
}

void TaskList::resume(Entry& entry) {
    const Task::Handle handle = entry.task.handle;
    // Cleared only when the resume returns normally, so a task that throws is over.
    bool hasFaulted = true;
    entry.owner->guarded([&] {
        handle.resume();
        hasFaulted = false;
    });
    if (hasFaulted || handle.done()) entry.isOver = true;

    const Clock& clock = runSystem<Clock>();
    const Task::promise_type& wait = handle.promise();
    // A `Wait{2}` reached at scaled second 10 is due at 12. A finished task's promise can still be
    // read, as it stays suspended at its end.
    entry.dueAt = (wait.ignoresTimeScale ? clock.unscaledSeconds() : clock.scaledSeconds) + wait.secondsToWait;
    entry.waitingSinceFrame = clock.frames;
}

bool TaskList::isDue(const Entry& entry) {
    const Clock& clock = runSystem<Clock>();
    const bool isUnscaled = entry.task.handle.promise().ignoresTimeScale;
    const double now = isUnscaled ? clock.unscaledSeconds() : clock.scaledSeconds;
    // The frame test holds back a wait of 0 seconds, and a task started during this pass, until a
    // later frame.
    return clock.frames > entry.waitingSinceFrame && now >= entry.dueAt - timeTolerance;
}

}  // namespace zel
