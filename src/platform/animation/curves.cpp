#include "platform/animation/curves.h"

#include <algorithm>
#include <numbers>

namespace zel::animation {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
/// The last part of its stance in which a foot rolls on to its toes.
constexpr float pushOff = 0.35f;
/// How much of the ground's speed a foot has as it leaves and lands; all of it would fling a runner's feet too far.
constexpr float followThrough = 0.45f;
/// How far the toes come up before a landing, as a part of the gait's tilt.
constexpr float toeRaise = 1.2f;

template <class V>
V hermite(V from, V fromSlope, V to, V toSlope, float t) {
    const float u = 1 - t;
    return u * u * ((1 + 2 * t) * from + t * fromSlope) + t * t * ((3 - 2 * t) * to - u * toSlope);
}

/// Where a key leaves out a goal, the goal fades away in place, so the value comes from the nearest key that has it.
void fillGaps(std::vector<Vec4>& values) {
    const std::vector<Vec4> keyed = values;
    const int count = static_cast<int>(keyed.size());
    for (int key = 0; key < count; ++key) {
        int nearest = count;
        for (int other = 0; other < count; ++other) {
            if (keyed[other].w == 0 || std::abs(other - key) >= nearest) continue;
            nearest = std::abs(other - key);
            values[key] = Vec4(Vec3(keyed[other]), keyed[key].w);
        }
    }
}

}  // namespace

std::set<Channel> channelsOf(const Clip& clip) {
    std::set<Channel> channels;
    for (const Key& key : clip.keys) {
        for (const auto& entry : key.pose) channels.insert(entry.first);
    }
    for (const Sway& sway : clip.sways) channels.insert(sway.channel);
    for (const auto& foot : clip.gait.feet) {
        channels.insert({foot.first, Property::step});
        channels.insert({foot.first, Property::aim});
    }
    return channels;
}

Curve::Curve(const Clip& source, const Channel& channel) : clip(source), property(channel.property) {
    const Vec4 neutral{Vec3(property == Property::scale ? 1.0f : 0.0f), 0};
    for (const Key& key : clip.keys) {
        const auto entry = key.pose.find(channel);
        values.push_back(entry == key.pose.end() ? neutral : Vec4(entry->second, 1));
    }
    if (property == Property::at || property == Property::aim) fillGaps(values);
    for (std::size_t key = 0; key < values.size(); ++key) slopes.push_back(slopeAt(key));

    for (const Sway& sway : clip.sways) {
        if (sway.channel == channel) sways.push_back(sway);
    }
    for (const auto& [foot, phase] : clip.gait.feet) {
        if (foot == channel.bone && (property == Property::step || property == Property::aim)) landing = phase;
    }
}

Vec4 Curve::at(float phase) const {
    Vec4 value = keyedAt(phase);
    for (const Sway& sway : sways)
        value += Vec4(sway.amplitude, 0) * std::sin(2 * pi * (phase * sway.cycles - sway.phase));
    if (landing) value = Vec4(Vec3(value), 0) + gaitAt(phase);
    return value;
}

/// The harmonic mean of the slopes on both sides, and flat at a turning point: the curve never overshoots a key.
Vec4 Curve::slopeAt(std::size_t key) const {
    const std::size_t last = values.size() - 1;
    if ((key == 0 || key == last) && clip.wrap != WrapMode::loop) return Vec4(0);

    const auto slopeAfter = [&](std::size_t from) {
        return (values[from + 1] - values[from]) / (clip.keys[from + 1].phase - clip.keys[from].phase);
    };
    const Vec4 before = slopeAfter(key == 0 ? last - 1 : key - 1);
    const Vec4 after = slopeAfter(key == last ? 0 : key);
    Vec4 slope(0);
    for (int axis = 0; axis < 4; ++axis) {
        const float product = before[axis] * after[axis];
        if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return slope;
}

Vec4 Curve::keyedAt(float phase) const {
    std::size_t next = 1;
    while (next + 1 < values.size() && clip.keys[next].phase <= phase) ++next;
    const float start = clip.keys[next - 1].phase;
    const float span = clip.keys[next].phase - start;
    const float t = clamp01((phase - start) / span);
    const Vec4 from = values[next - 1];
    const Vec4 to = values[next];

    switch (clip.keys[next].easing) {
        case Easing::linear: return glm::mix(from, to, t);
        case Easing::in: return glm::mix(from, to, t * t);
        case Easing::out: return glm::mix(from, to, t * (2 - t));
        case Easing::jump: return t < 1 ? from : to;
        case Easing::smooth: break;
    }
    return hermite(from, slopes[next - 1] * span, to, slopes[next] * span, t);
}

Vec4 Curve::gaitAt(float phase) const {
    const Gait& gait = clip.gait;
    const float sinceLanding = glm::fract(phase - *landing);
    const float stride = gait.speed * clip.length * gait.stance;

    float forward = 0;
    float height = 0;
    float pitch = 0;
    if (sinceLanding < gait.stance) {
        const float t = sinceLanding / gait.stance;
        const float roll = clamp01((t - 1 + pushOff) / pushOff);
        forward = stride * (0.5f - t);
        pitch = gait.tilt * roll * roll;
    } else {
        const float t = (sinceLanding - gait.stance) / (1 - gait.stance);
        const float slope = -followThrough * gait.speed * clip.length * (1 - gait.stance);
        forward = hermite(-stride / 2, slope, stride / 2, slope, t);
        height = gait.lift * std::sin(pi * t) * (1.4f - 0.9f * t);
        pitch = hermite(gait.tilt, 4 * gait.tilt, 0.0f, 3 * toeRaise * gait.tilt, t);
    }
    if (property == Property::aim) return {pitch, 0, 0, 1};
    return {0, height + gait.toe * std::sin(radians(std::max(pitch, 0.0f))), forward, 1};
}

}  // namespace zel::animation
