#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "platform/audio/synthesis.h"

namespace zel {

/// Synthesises scores on a thread of its own, so that no frame and no load waits for a sound.
class SynthesisQueue {
public:
    using Result = std::future<std::vector<std::int16_t>>;

    Result add(std::shared_ptr<const Score> score);
    /// Makes it the next, if it is still waiting.
    void hurry(const Score& score);

private:
    struct Job {
        std::shared_ptr<const Score> score;
        std::promise<std::vector<std::int16_t>> samples;
    };

    void work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<Job> jobs;
    std::jthread worker{[this](const std::stop_token& stop) { work(stop); }};
};

}  // namespace zel
