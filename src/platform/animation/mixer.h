#pragma once

#include "platform/animation/playback.h"
#include "platform/animation/rig.h"

namespace zel::animation {

/// Plays the clips of one object, and blends them on to its nodes. Clips are known by their index in the set.
class Mixer {
public:
    explicit Mixer(const ClipSet& set);

    /// Until then the clips keep time but move nothing.
    void bind(std::shared_ptr<Rig> fittedRig, Object& object);

    Playback& operator[](int clip) { return playbacks[clip]; }
    std::span<Playback> all() { return playbacks; }

    void crossFade(int clip, float seconds);
    void enqueue(int clip, float fadeSeconds);
    void stop(int clip);
    void stopAll();
    void forgetNodes();
    void pose(int clip, float phase);
    /// Gives the events that were passed.
    std::vector<const ClipEvent*> advance(float seconds);

private:
    struct Queued {
        int clip;
        float fadeSeconds;
    };

    struct Sample {
        const Playback* playback;
        const BakedClip* baked;
        float phase;
        float weight;
    };

    void begin(int clip, float fadeSeconds);
    void clearQueue(int layer);
    void beginQueued();
    void holdPose();
    void write(std::span<const Sample> samples);

    std::vector<Playback> playbacks;
    std::vector<Queued> queue;
    std::shared_ptr<Rig> rig;
    std::vector<Ref<Object>> nodes;
    std::vector<BonePose> shown;
    std::vector<BonePose> held;  ///< Makes up the weight that the clips lack, as when one fades in after another's end.
    bool hasPosed = false;
};

}  // namespace zel::animation
