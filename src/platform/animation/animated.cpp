/*
 * Connects an object's clip set with the mixer that plays it. The rig that fits the clips to the
 * object's nodes is made on creation, the mixer when something first asks for it. While enabled,
 * the component is on the list of `AnimationSystem`, whose frame step leads to `advance`, where
 * the mixer moves on and its events become messages to the object.
 */
#include <algorithm>

#include "platform/animation/animation_system.h"
#include "platform/animation/mixer.h"

namespace zel {

void Animated::describe(Type<Animated>& type) {
    type.field("clips", &Animated::clips);
    // A field so that the copy of a posed body still knows its rest pose.
    type.field("rig", &Animated::rig);
}

Animated::Animated() = default;
Animated::~Animated() = default;

bool Animated::has(std::string_view clip) const {
    return clipSet().find(clip).has_value();
}

std::vector<std::string> Animated::clipNames() const {
    return clipSet().names();
}

bool Animated::isPlaying() const {
    return std::ranges::any_of(mixer().all(), &animation::Playback::isPlaying);
}

bool Animated::isPlaying(std::string_view clip) const {
    const std::optional<int> index = clipSet().find(clip);
    return index && mixer()[*index].isPlaying();
}

float Animated::length(std::string_view clip) const {
    const std::optional<int> index = find(clip);
    return index ? clipSet().clips[*index].length : 0;
}

float Animated::normalizedTime(std::string_view clip) const {
    const std::optional<int> index = find(clip);
    return index ? mixer()[*index].passes() : 0;
}

void Animated::pose(std::string_view clip, float normalizedTime) {
    bindNodes();
    if (const auto index = find(clip)) mixer().pose(*index, normalizedTime);
}

void Animated::advance(float seconds) {
    for (const animation::ClipEvent* event : mixer().advance(seconds)) object().send(event->message);
}

void Animated::onCreate() {
    bindNodes();
}

void Animated::bindNodes() {
    if (!clips.set) return;
    if (!rig) rig = animation::Rig::fit(clips.set, object());
    mixer().bind(rig, object());
}

void Animated::onEnable() {
    runSystem<AnimationSystem>().add(*this);
}

void Animated::onDestroy() {
    // Goes round `mixer()`, which would build a mixer just to have it forget its nodes.
    if (ownMixer) ownMixer->forgetNodes();
}

void Animated::onDisable() {
    runSystem<AnimationSystem>().remove(*this);
}

const animation::ClipSet& Animated::clipSet() const {
    // Static, so that the reference returned for a component without clips stays valid.
    static const animation::ClipSet none;
    return clips.set ? *clips.set : none;
}

animation::Mixer& Animated::mixer() const {
    if (!ownMixer) ownMixer = std::make_unique<animation::Mixer>(clipSet());
    return *ownMixer;
}

// Callers get no value for a missing clip and then do nothing or answer 0. `has` and `isPlaying`
// ask the set directly, so probing with them logs nothing.
std::optional<int> Animated::find(std::string_view clip) const {
    const std::optional<int> index = clipSet().find(clip);
    if (!index && std::ranges::count(missingClips, clip) == 0) {
        missingClips.emplace_back(clip);
        log::error("{}: missing clip '{}'{}", object().path(), clip, suggestNearest(clip, clipNames()));
    }
    return index;
}

}  // namespace zel
