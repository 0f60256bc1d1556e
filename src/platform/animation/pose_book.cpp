/*
 * Turns poses as content writes them into maps from channel to value. `apply` takes a name, a list
 * or a table, calls itself for the nested parts, and lays each part over the ones before, so the
 * later value of a channel wins. Names are resolved on first use and kept, so a pose must be
 * defined before anything refers to it; a later `define` does not change the kept result.
 */
#include "platform/animation/pose_book.h"

#include <algorithm>

namespace zel::animation {
namespace {

// A suffix's place in this list is cast to `Property`, so both must keep the same order.
constexpr std::array<std::string_view, propertyCount> suffixes{"turn", "move", "scale", "aim", "at", "step", "swivel"};
constexpr std::string_view mirrorWord = "mirror ";

void overlay(KeyPose& pose, const KeyPose& top) {
    for (const auto& [channel, value] : top) pose[channel] = value;
}

// A bone without a side, such as "spine", keeps its name, and so mirrors on to itself.
std::string otherSide(std::string bone) {
    if (bone.ends_with("_l")) {
        bone.back() = 'r';
    } else if (bone.ends_with("_r")) {
        bone.back() = 'l';
    }
    return bone;
}

// Reflects left to right: a turn of (10, 20, 30) becomes (10, -20, -30), a move of (1, 2, 3)
// becomes (-1, 2, 3).
Vec3 mirrored(Property property, Vec3 value) {
    if (property == Property::scale) return value;
    if (property == Property::turn || property == Property::aim) return {value.x, -value.y, -value.z};
    return {-value.x, value.y, value.z};
}

/// A lone number is a pitch, or a scale on all axes.
Vec3 readValue(const std::string& key, const Data& value) {
    if (value.isScalar() && !key.ends_with(".scale")) return {value.as<float>(), 0, 0};
    return value.as<Vec3>();
}

}  // namespace

KeyPose readChannels(const std::string& key, Vec3 value, const Data& usedAt) {
    const std::size_t dot = key.rfind('.');
    Channel channel{key.substr(0, dot)};
    // A key without a dot is all bone name, and stays a turn.
    if (dot != std::string::npos) {
        channel.property = static_cast<Property>(usedAt.withText(key.substr(dot + 1)).choice(suffixes));
    }
    if (!channel.bone.ends_with("_*")) return {{channel, value}};

    // The value as written is the right side's: "arm_*.move" with (1, 2, 3) gives `arm_r` that
    // value and `arm_l` (-1, 2, 3).
    channel.bone.back() = 'r';
    KeyPose bothSides{{channel, value}};
    overlay(bothSides, mirrored(bothSides));
    return bothSides;
}

KeyPose mirrored(const KeyPose& pose) {
    // A map of its own, so that a pose with both sides swaps them instead of overwriting one with
    // the other.
    KeyPose result;
    for (const auto& [channel, value] : pose) {
        result[{otherSide(channel.bone), channel.property}] = mirrored(channel.property, value);
    }
    return result;
}

void PoseBook::apply(const Data& definition, KeyPose& pose, const KeyPose& previous) {
    if (definition.isScalar()) return applyNamed(definition, pose, previous);
    if (definition.isList()) {
        for (const Data& part : definition.items()) apply(part, pose, previous);
        return;
    }
    for (const auto& [key, value] : definition.entries()) {
        if (key == "pose") {
            // Laid down at its turn among the entries, so channels that come after it override the
            // named pose.
            apply(value, pose, previous);
        } else if (key != "ease") {
            overlay(pose, readChannels(key, readValue(key, value), value));
        }
    }
}

void PoseBook::applyNamed(const Data& reference, KeyPose& pose, const KeyPose& previous) {
    const bool isMirrored = reference.text().starts_with(mirrorWord);
    const std::string name = reference.text().substr(isMirrored ? mirrorWord.size() : 0);
    const KeyPose& source = name == "previous" ? previous : named(name, reference);
    overlay(pose, isMirrored ? mirrored(source) : source);
}

const KeyPose& PoseBook::named(const std::string& name, const Data& usedAt) {
    if (const auto known = resolved.find(name); known != resolved.end()) return known->second;

    const auto definition = definitions.find(name);
    if (definition == definitions.end()) {
        std::vector<std::string> names;
        for (const auto& entry : definitions) names.push_back(entry.first);
        usedAt.fail("unknown pose '" + name + "'" + suggestNearest(name, names));
    }
    // If a uses b and b uses a, the second request for a finds it in this list; without the check
    // the calls would never end.
    if (std::ranges::count(beingResolved, name) > 0) usedAt.fail("pose '" + name + "' is built on itself");

    KeyPose pose;
    beingResolved.push_back(name);
    // No `previous` is passed, so that word adds nothing here, and the result can be kept because
    // it does not depend on where it is used.
    apply(definition->second, pose);
    beingResolved.pop_back();
    return resolved[name] = std::move(pose);
}

}  // namespace zel::animation
