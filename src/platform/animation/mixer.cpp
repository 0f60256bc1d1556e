/*
 * Turns the clocks and weights of one object's clips into local poses on its nodes. `advance`
 * moves the playing clips on, gathers their samples, sorts them by layer and writes them, and only
 * then stops finished clips and starts queued ones. `shown` keeps the last pose written to each
 * bone, and `held` is a copy of it, taken when a clip drops out, that lies beneath the lowest
 * layer. `nodes`, `shown`, `held` and the baked poses share the bone order of the rig, so one
 * index serves them all.
 */
#include "platform/animation/mixer.h"

#include <algorithm>

namespace zel::animation {
namespace {

/// The weighted mean of one layer's poses for one bone.
struct LayerBlend {
    BonePose pose;
    float weight = 0;

    // A running mean: weights 0.6 and then 0.2 blend by 0.2 / 0.8 = 0.25 towards the second pose.
    void add(const BonePose& next, float nextWeight) {
        pose = weight == 0 ? next : blend(pose, next, nextWeight / (weight + nextWeight));
        weight += nextWeight;
    }

    // A layer with a total weight of 0.25 shows a quarter of itself over three quarters of
    // `below`; from 1 up it hides `below`.
    BonePose over(const BonePose& below) const {
        if (weight == 0) return below;
        return weight >= 1 ? pose : blend(below, pose, weight);
    }
};

}  // namespace

// Playbacks point at the clips in `set`, so it must outlive the mixer and keep its clips in place.
Mixer::Mixer(const ClipSet& set) : playbacks(set.clips.begin(), set.clips.end()) {}

void Mixer::bind(std::shared_ptr<Rig> fittedRig, Object& object) {
    rig = std::move(fittedRig);
    nodes = rig->findNodes(object);
    shown.clear();
    for (const RigBone& bone : rig->bones()) shown.push_back(bone.rest);
    holdPose();
}

void Mixer::crossFade(int clip, float seconds) {
    // Clips that wait on this layer would otherwise start once this one ends.
    clearQueue(playbacks[clip].layer);
    begin(clip, seconds);
}

void Mixer::enqueue(int clip, float fadeSeconds) {
    // A clip that already waits keeps its place and its first fade time.
    if (std::ranges::count(queue, clip, &Queued::clip) == 0) queue.push_back({clip, fadeSeconds});
    beginQueued();
}

void Mixer::stop(int clip) {
    clearQueue(playbacks[clip].layer);
    playbacks[clip].stop();
    holdPose();
}

void Mixer::forgetNodes() {
    for (Ref<Object>& node : nodes) node.reset();
    for (Playback& playback : playbacks) playback.maskRoots.clear();
}

void Mixer::stopAll() {
    queue.clear();
    for (Playback& playback : playbacks) playback.stop();
    holdPose();
}

void Mixer::pose(int clip, float phase) {
    // Must come before `stopAll`, which copies `shown` to `held`, so that later clips fade from
    // this pose.
    if (rig) write({{Sample{&playbacks[clip], &rig->baked(clip), clamp01(phase), 1}}});
    stopAll();
}

std::vector<const ClipEvent*> Mixer::advance(float seconds) {
    std::vector<const ClipEvent*> events;
    std::vector<Sample> samples;
    for (int clip = 0; Playback & playback : playbacks) {
        const int index = clip++;
        // A loop that has been made play-once after its first pass ends where it stands.
        if (playback.isPlaying() && playback.isFinished()) {
            // Sampled after 2.3 passes, such a clip would clamp to phase 1 and jump to its end.
            playback.stop();
            holdPose();
        }
        if (!playback.isPlaying()) continue;
        playback.advance(seconds, events);
        if (rig && playback.weight() > 0) {
            samples.push_back({&playback, &rig->baked(index), playback.phase(), playback.weight()});
        }
    }

    // `write` needs the samples of a layer side by side. Within a layer the address decides, which
    // is the order of the set.
    std::ranges::sort(samples, {},
                      [](const Sample& sample) { return std::pair(sample.playback->layer, sample.playback); });
    write(samples);

    for (Playback& playback : playbacks) {
        if (!playback.isPlaying() || !playback.isFinished()) continue;
        // The clip's last pose has just been written, so it can be held. `stop` zeroes the weight,
        // so the weight is read first.
        if (playback.weight() > 0) holdPose();
        playback.stop();
    }
    beginQueued();
    return events;
}

void Mixer::begin(int clip, float fadeSeconds) {
    Playback& chosen = playbacks[clip];
    for (Playback& other : playbacks) {
        if (&other != &chosen && other.isPlaying() && other.layer == chosen.layer) other.fadeOut(fadeSeconds);
    }
    // A body's first clip has nothing to fade from but the stiff pose that it was modelled in.
    const bool isFirst = !hasPosed && std::ranges::none_of(playbacks, &Playback::isPlaying);
    chosen.fadeIn(isFirst ? 0 : fadeSeconds);
}

void Mixer::clearQueue(int layer) {
    std::erase_if(queue, [&](const Queued& entry) { return playbacks[entry.clip].layer == layer; });
}

void Mixer::beginQueued() {
    for (auto entry = queue.begin(); entry != queue.end();) {
        const int layer = playbacks[entry->clip].layer;
        // A clip on its way out is not current and holds nothing up. An entry begun here is
        // current at once, so the next on its layer waits.
        if (std::ranges::any_of(playbacks, [&](auto& other) { return other.isCurrent() && other.layer == layer; })) {
            ++entry;
        } else {
            begin(entry->clip, entry->fadeSeconds);
            entry = queue.erase(entry);
        }
    }
}

void Mixer::holdPose() {
    held = shown;
}

/// `samples` are in the order of their layers.
void Mixer::write(std::span<const Sample> samples) {
    if (samples.empty()) return;
    hasPosed = true;
    for (std::size_t bone = 0; bone < nodes.size(); ++bone) {
        if (!nodes[bone]) continue;
        Object& node = *nodes[bone];

        BonePose pose = held[bone];
        LayerBlend layerBlend;
        int layer = samples.front().playback->layer;
        unsigned keyed = 0;
        for (const Sample& sample : samples) {
            if (sample.baked->keyed[bone] == 0 || !sample.playback->covers(node)) continue;
            // If this bone skipped the lower layer's samples, the blend is still empty and `over`
            // returns `pose` unchanged.
            if (std::exchange(layer, sample.playback->layer) != sample.playback->layer) {
                pose = std::exchange(layerBlend, {}).over(pose);
            }
            layerBlend.add(sample.baked->sample(bone, sample.phase), sample.weight);
            keyed |= sample.baked->keyed[bone];
        }
        // No clip here moves this bone, so its node keeps whatever pose it has.
        if (keyed == 0) continue;

        // The loop folds a layer in only when the next begins, so the topmost is still to do.
        shown[bone] = pose = layerBlend.over(pose);
        if (keyed & keysPosition) node.setLocalPosition(pose.position);
        if (keyed & keysRotation) node.setLocalRotation(pose.rotation);
        if (keyed & keysScale) node.setLocalScale(pose.scale);
    }
}

}  // namespace zel::animation
