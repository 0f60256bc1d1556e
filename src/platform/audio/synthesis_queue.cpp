/*
 * Callers add a score and keep the future; one worker takes jobs from the front and fulfils them.
 */
#include "platform/audio/synthesis_queue.h"

namespace zel {

SynthesisQueue::Result SynthesisQueue::add(std::shared_ptr<const Score> score) {
    const std::scoped_lock lock(mutex);
    jobs.push_back({std::move(score)});
    wake.notify_one();
    return jobs.back().samples.get_future();
}

void SynthesisQueue::hurry(const Score& score) {
    const std::scoped_lock lock(mutex);
    const auto job = std::ranges::find_if(jobs, [&](const Job& each) { return each.score->name == score.name; });
    // Moves the job to the front and keeps the others in order. A job already being worked on has
    // left the queue.
    if (job != jobs.end()) std::rotate(jobs.begin(), job, job + 1);
}

void SynthesisQueue::work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(mutex);
        wake.wait(lock, stop, [this] { return !jobs.empty(); });
        if (stop.stop_requested()) return;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        // Synthesis runs unlocked, so that add and hurry need not wait for it.
        lock.unlock();
        job.samples.set_value(synthesise(*job.score));
    }
}

}  // namespace zel
