#pragma once

#include <AL/alc.h>

#include "platform/audio/playback.h"
#include "platform/audio/synthesis_queue.h"

namespace zel {

/// Makes the run's playbacks audible through OpenAL. The game never learns anything from it.
class Mixer {
public:
    /// Takes over an open device and its context.
    Mixer(ALCdevice* openDevice, ALCcontext* openContext, bool loopback);
    ~Mixer();
    /// Null without a device.
    static Mixer* current();

    void prepare(const std::shared_ptr<const Score>& score);
    void follow(const Playbacks& playbacks, bool isPaused);
    void silence();
    std::vector<Vec2> render(float seconds);

private:
    struct Buffer {
        SynthesisQueue::Result pending;
        unsigned id = 0;
        std::vector<std::size_t> quietPlaces;
    };

    struct Voice {
        std::shared_ptr<const Playback> playback;
        unsigned id = 0;
    };

    SynthesisQueue& queueFor(const Score& score) { return score.isMusic ? musicQueue : effectQueue; }
    /// Null while the sound is still being synthesised.
    const Buffer* bufferOf(const std::shared_ptr<const Score>& score);
    void begin(const std::shared_ptr<const Playback>& playback);
    bool hasRoomFor(const Playback& playback) const;

    ALCdevice* device;
    ALCcontext* context;
    bool isLoopback;
    std::map<std::string, Buffer> buffers;
    std::vector<Voice> voices;
    SynthesisQueue effectQueue, musicQueue;
};

}  // namespace zel
