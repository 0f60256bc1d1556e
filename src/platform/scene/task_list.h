#pragma once

#include <list>

#include "platform/scene/component.h"

namespace zel {

/// The timed tasks that are waiting.
class TaskList {
public:
    void start(Component& owner, Task task);
    void resumeDue();
    void stopAllOf(const Component& owner);
    void stopThoseOfInactiveObjects();
    void clear() { waiting.clear(); }

private:
    struct Entry {
        Ref<Component> owner;
        Task task;
        double dueAt = 0;
        std::int64_t waitingSinceFrame = 0;
        bool isOver = false;  ///< Only marked at first: a task may be stopped from inside itself.
    };

    static void resume(Entry& entry);
    static bool isDue(const Entry& entry);

    std::list<Entry> waiting;
};

}  // namespace zel
