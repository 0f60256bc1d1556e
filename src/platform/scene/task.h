#pragma once

#include <coroutine>
#include <utility>

namespace zel {

/// A timed task: a member function that waits with `co_await`, begun by `Component::startTask`.
///
///     Task Door::shutLater() {
///         co_await Wait{2};
///         shut();
///     }
///
/// Take parameters by value, and do not write a task as a capturing lambda: both would dangle after the first wait.
class [[nodiscard]] Task {
public:
    struct promise_type {
        float secondsToWait = 0;
        bool ignoresTimeScale = false;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Task() {
        if (handle) handle.destroy();
    }

private:
    friend class TaskList;
    explicit Task(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

/// Waits in scaled time, and at least until the next frame.
struct Wait {
    float seconds = 0;
    bool ignoresTimeScale = false;

    bool await_ready() const { return false; }
    void await_suspend(Task::Handle task) const {
        task.promise().secondsToWait = seconds;
        task.promise().ignoresTimeScale = ignoresTimeScale;
    }
    void await_resume() const {}
};

/// Resumes in the next frame, even at time scale 0.
inline Wait nextFrame() {
    return {0, true};
}

}  // namespace zel
