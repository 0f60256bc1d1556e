/*
 * Plays clips by name on top of `Animated`: a clip's name becomes an index through `find`, which
 * then goes to the mixer or selects the playback to change. A name that the set lacks is logged
 * once and changes nothing. `play` and `playQueued` are fades of zero seconds, so they share the
 * path of the fading calls.
 */
#include "platform/animation.h"

#include "platform/animation/mixer.h"

namespace zel {

void Animation::describe(Type<Animation>& type) {
    type.inherit<Animated>();
    type.field("play", &Animation::firstClip);
}

void Animation::onEnable() {
    Animated::onEnable();
    // A clip that still counts as playing when the component is enabled again is left alone rather
    // than started over.
    if (!firstClip.empty() && !isPlaying()) play(firstClip);
}

void Animation::play(std::string_view clip) {
    crossFade(clip, 0);
}

void Animation::crossFade(std::string_view clip, float seconds) {
    if (const auto index = find(clip)) mixer().crossFade(*index, seconds);
}

void Animation::playQueued(std::string_view clip) {
    crossFadeQueued(clip, 0);
}

void Animation::crossFadeQueued(std::string_view clip, float seconds) {
    if (const auto index = find(clip)) mixer().enqueue(*index, seconds);
}

void Animation::stop() {
    mixer().stopAll();
}

void Animation::stop(std::string_view clip) {
    if (const auto index = find(clip)) mixer().stop(*index);
}

void Animation::setWrapMode(WrapMode mode) {
    for (animation::Playback& playback : mixer().all()) playback.wrap = mode;
}

void Animation::setWrapMode(std::string_view clip, WrapMode mode) {
    if (const auto index = find(clip)) mixer()[*index].wrap = mode;
}

void Animation::setSpeed(std::string_view clip, float speed) {
    // Infinity or NaN would spread into the clip's time, so such a speed becomes 0.
    if (const auto index = find(clip)) mixer()[*index].speed = std::isfinite(speed) ? speed : 0;
}

float Animation::speed(std::string_view clip) const {
    const std::optional<int> index = find(clip);
    return index ? mixer()[*index].speed : 0;
}

void Animation::setLayer(std::string_view clip, int layer) {
    if (const auto index = find(clip)) mixer()[*index].layer = layer;
}

void Animation::addMask(std::string_view clip, Object& node) {
    if (const auto index = find(clip)) mixer()[*index].maskRoots.emplace_back(node);
}

}  // namespace zel
