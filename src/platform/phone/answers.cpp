/*
 * Keeps callbacks sorted by due frame and runs them as that frame begins, those of one frame in
 * the order they were added.
 */
#include "platform/phone/answers.h"

#include <map>

#include "platform/run.h"

namespace zel {
namespace {

class Answers final : public System {
public:
    void add(std::function<void()> answer, int delayFrames) {
        byFrame.emplace(frame + std::max(delayFrames, 1), std::move(answer));
    }

    void onFrameBegin() override {
        ++frame;
        while (!byFrame.empty() && byFrame.begin()->first <= frame) {
            try {
                // Taken out before it runs, so one that throws is not repeated. Answers added
                // meanwhile are due next frame at the earliest.
                byFrame.extract(byFrame.begin()).mapped()();
            } catch (const std::runtime_error& problem) {
                Run::current().reportFault(problem.what());
            }
        }
    }

private:
    std::int64_t frame = 0;
    std::multimap<std::int64_t, std::function<void()>> byFrame;
};

}  // namespace

void answerLater(std::function<void()> answer, int delayFrames) {
    runSystem<Answers>().add(std::move(answer), delayFrames);
}

}  // namespace zel
